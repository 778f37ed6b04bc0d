/*
 * Draws the village of one user index: the building's sprite and a crowd of workers, both taken
 * from the record GetData returns. SetUserIndex redraws at once, whereas a change to the record
 * itself shows after the next UpdateImage. The crowd is adjusted by adding or removing single
 * figures, so the remaining workers stay as they are.
 */
#include "game/village/village_picture.h"

#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "game/video/game_manager.h"
#include "game/village/building_resources.h"
#include "game/village/worker.h"

namespace vidovaro {

namespace {

constexpr int kFirstWorkers = 2;

}  // namespace

void VillagePicture::SetUserIndex(int userIndex) {
    m_userIndex = userIndex;
    UpdateImage();
}

void VillagePicture::UpdateImage() {
    ShowBuilding();
    UpdateCharacterNumber();
}

void VillagePicture::ShowBuilding() {
    if (!TavrosiGameManager::I) return;
    const BuildingHandler::SaveData& village = GetData();
    m_buildingImage->sprite =
        TavrosiGameManager::I->m_rsManager->GetResources(village).GetData(village).m_map;
    m_buildingImage->SetNativeSize();
}

void VillagePicture::UpdateCharacterNumber() {
    if (m_workerTemplates.empty()) return;
    // A record with a character number of 3 gets 5 workers. At most one of the two loops below has
    // work to do.
    const int target = GetData().GetCharacterNumber() + kFirstWorkers;
    while (std::ssize(m_workers) > target) RemoveWorker();
    while (std::ssize(m_workers) < target) AddWorker();
}

void VillagePicture::AddWorker() {
    Node& figure = Instantiate(CosmeticRng().Pick(m_workerTemplates), *m_characterHolder);
    figure.SetX(CosmeticRng().Float(10, 200));
    const auto isFurtherBack = [&](const Worker* other) {
        return other->Owner().Position().y > figure.Position().y;
    };
    // The figure goes behind those with a smaller y. If the others stand at 50, 20 and 10 and this
    // one at 30, one is further back, so its index is 1.
    figure.SetSiblingIndex(static_cast<int>(std::ranges::count_if(m_workers, isFurtherBack)));
    m_workers.emplace_back(figure.Get<Worker>());
}

void VillagePicture::RemoveWorker() {
    // Moving the random pick to the end lets pop_back drop it. The order of m_workers may change
    // freely, since depth is kept in the sibling order.
    std::swap(CosmeticRng().Pick(m_workers), m_workers.back());
    m_workers.back()->Owner().Destroy();
    m_workers.pop_back();
}

void VillagePicture::CharacterFun() {
    for (Worker* worker : m_workers) worker->Fun();
}

void VillagePicture::CharacterSad(float delayTimer) {
    for (Worker* worker : m_workers) worker->Sad(delayTimer);
}

void VillagePicture::CharacterScare() {
    for (Worker* worker : m_workers) worker->Scare();
}

}  // namespace vidovaro
