#include "game/upgrade/map_widgets.h"

#include "engine/core/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"

namespace vidovaro {

namespace {

using BuildingHandler::SaveData;

constexpr Color kLockedTint = kBlack.WithAlpha(0.75f);

void ShowProgress(const SaveData& village, Text& text, Image& meter) {
    meter.fillAmount = village.GetProgress();
    text.SetText(Format("{0}%", std::lround(village.GetProgress() * 100)));
}

}  // namespace

void UIBuildingGraphic::OnCreate() {
    m_numberText->SetText(std::to_string(BuildingIndex() + 1));
}

void UIBuildingGraphic::UpdateImage() {
    const SaveData& village = BuildingHandler::Get(GetUserIndex());
    const bool inProgress = village.IsBuildingProcessing(BuildingIndex());
    const bool locked = village.IsBuildingLocked(BuildingIndex());
    m_data = inProgress ? village : SaveData();
    m_data.Index = BuildingIndex();
    if (village.IsBuildingFinished(BuildingIndex())) m_data.Level = BuildingHandler::kLevelsPerBuilding;

    ShowProgress(m_data, *m_progressText, *m_progressImage);
    m_progressImage->Owner().Parent()->SetActive(inProgress);
    m_lock->SetActive(locked);
    m_streetHolder->SetActive(!locked);
    m_buildingImage->color = locked ? kLockedTint : kWhite;
    ShowBuilding();
    if (!locked) UpdateCharacterNumber();
}

void CurrMapProgress::OnEnable() {
    const SaveData& village = BuildingHandler::Me();
    ShowProgress(village, *m_progressText, *m_meter);
    m_startNumberText->SetText(std::to_string(village.Index + 1));
    m_nextNumberText->SetText(std::to_string(village.Index + 2));
    m_holder->SetActive(!village.IsFinishedAll());
}

}  // namespace vidovaro
