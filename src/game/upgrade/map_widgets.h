#pragma once

#include "game/village/village_picture.h"

namespace vidovaro {

class Text;

/// The map's card of one building: finished, in progress or locked.
class UIBuildingGraphic : public VillagePicture {
public:
    BuildingHandler::Bulding m_building = BuildingHandler::Bulding::Casino;
    Handle<Node> m_lock;
    Handle<Node> m_streetHolder;
    Handle<Text> m_numberText;
    Handle<Text> m_progressText;
    /// Filled; its parent is the progress panel.
    Handle<Image> m_progressImage;

    /// The owner's village as it was, is or will be at this building.
    BuildingHandler::SaveData& GetData() override { return m_data; }
    void UpdateImage() override;
    /// Writes the progress as UpdateImage would, and does nothing else.
    void FillTexts() const;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateImage(); }

private:
    int BuildingIndex() const { return static_cast<int>(m_building); }
    /// The village as the card shows it.
    BuildingHandler::SaveData ShownData() const;

    BuildingHandler::SaveData m_data;
};

/// The map's meter of the way from the building in progress to the next.
class CurrMapProgress : public Component {
public:
    Handle<Text> m_startNumberText;
    Handle<Text> m_nextNumberText;
    Handle<Text> m_progressText;
    Handle<Image> m_meter;
    /// Hidden once every building is finished, as there is no next one.
    Handle<Node> m_holder;

    /// Writes the texts as enabling does, and does nothing else.
    void FillTexts() const;

protected:
    void OnEnable() override;
};

}  // namespace vidovaro
