#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/village/building_handler.h"

namespace vidovaro {

class Image;
class Worker;

/// A building with its crowd of workers: what the village views and the cards of the map share.
class VillagePicture : public Component {
public:
    Handle<Image> m_buildingImage;
    Handle<Node> m_characterHolder;
    /// Each builds a figure with a Worker on its root.
    std::vector<Prefab> m_workerTemplates;

    /// Shows the village of that opponent, or with -1 the player's.
    void SetUserIndex(int userIndex);
    int GetUserIndex() const { return m_userIndex; }
    bool IsPlayer() const { return m_userIndex == BuildingHandler::kPlayerIndex; }
    /// The record that is shown.
    virtual BuildingHandler::SaveData& GetData() { return BuildingHandler::Get(m_userIndex); }

    /// Shows the record as it is now.
    virtual void UpdateImage();
    /// Grows or shrinks the crowd to what the record's progress has earned.
    void UpdateCharacterNumber();

    void CharacterFun();
    void CharacterSad(float delayTimer);
    void CharacterScare();

protected:
    /// Does nothing without the game manager, which holds the pictures.
    void ShowBuilding();

private:
    void AddWorker();
    void RemoveWorker();

    int m_userIndex = BuildingHandler::kPlayerIndex;
    std::vector<Handle<Worker>> m_workers;
};

}  // namespace vidovaro
