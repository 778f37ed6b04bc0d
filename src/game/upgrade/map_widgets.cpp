/*
 * Draws the map's building cards and its progress meter from village records. A card derives a
 * copy that describes its own building and keeps it in `m_data`, which GetData returns; the meter
 * reads the player's own record directly. Both can rewrite their texts alone, without touching the
 * images.
 */
#include "game/upgrade/map_widgets.h"

#include "engine/core/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"

namespace vidovaro {

namespace {

using BuildingHandler::SaveData;

constexpr Color kLockedTint = kBlack.WithAlpha(0.75f);

std::string ProgressText(const SaveData& village) {
    // Rounds to the nearest percent: 0.456 reads 46%, while the meter keeps the exact fraction.
    return Format("{0}%", std::lround(village.GetProgress() * 100));
}

void ShowProgress(const SaveData& village, Text& text, Image& meter) {
    meter.fillAmount = village.GetProgress();
    text.SetText(ProgressText(village));
}

}  // namespace

void UIBuildingGraphic::OnCreate() {
    m_numberText->SetText(std::to_string(BuildingIndex() + 1));
}

// Works on a copy, so the saved village is not altered. Only the building in progress copies the
// real record; any other starts from a default one with its index set, and a finished one also
// gets the full level.
SaveData UIBuildingGraphic::ShownData() const {
    const SaveData& village = BuildingHandler::Get(GetUserIndex());
    SaveData shown = village.IsBuildingProcessing(BuildingIndex()) ? village : SaveData();
    shown.Index = BuildingIndex();
    if (village.IsBuildingFinished(BuildingIndex())) shown.Level = BuildingHandler::kLevelsPerBuilding;
    return shown;
}

void UIBuildingGraphic::FillTexts() const {
    m_progressText->SetText(ProgressText(ShownData()));
}

void UIBuildingGraphic::UpdateImage() {
    const SaveData& village = BuildingHandler::Get(GetUserIndex());
    const bool inProgress = village.IsBuildingProcessing(BuildingIndex());
    const bool locked = village.IsBuildingLocked(BuildingIndex());
    m_data = ShownData();

    ShowProgress(m_data, *m_progressText, *m_progressImage);
    m_progressImage->Owner().Parent()->SetActive(inProgress);
    m_lock->SetActive(locked);
    m_streetHolder->SetActive(!locked);
    m_buildingImage->color = locked ? kLockedTint : kWhite;
    ShowBuilding();
    if (!locked) UpdateCharacterNumber();
}

void CurrMapProgress::FillTexts() const {
    const SaveData& village = BuildingHandler::Me();
    m_progressText->SetText(ProgressText(village));
    // Index counts from 0, so with Index 2 the two ends read 3 and 4.
    m_startNumberText->SetText(std::to_string(village.Index + 1));
    m_nextNumberText->SetText(std::to_string(village.Index + 2));
}

void CurrMapProgress::OnEnable() {
    FillTexts();
    const SaveData& village = BuildingHandler::Me();
    m_meter->fillAmount = village.GetProgress();
    m_holder->SetActive(!village.IsFinishedAll());
}

}  // namespace vidovaro
