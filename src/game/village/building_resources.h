#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/village/building_handler.h"

namespace vidovaro {

/// Something that belongs to one of the buildings.
class BuildingEntity : public Component {
public:
    BuildingHandler::Bulding m_bulding = BuildingHandler::Bulding::None;
};

/// The pictures and descriptions of one building. A look-up without a match gives the last level.
class BuildingResources : public BuildingEntity {
public:
    struct Data {
        std::string m_name;
        /// The level it shows.
        int m_index = 0;
        Sprite m_map;
        /// A text key.
        std::string m_desc;

        std::string GetDesc() const;
    };

    std::string m_localizerPrefix;
    /// One for each level; never empty.
    std::vector<Data> m_resources;

    const Data& GetData(int index) const;
    const Data& GetData(const BuildingHandler::SaveData& village) const;
    /// Numbers the levels in order and gives them their names and text keys.
    void Naming();
};

/// The resources of every building. A look-up without a match gives the last: the finished village.
class BuildingResourcesManager : public Component {
public:
    /// Never empty.
    std::vector<Handle<BuildingResources>> m_resources;

    const BuildingResources& GetResources(int bulding) const;
    const BuildingResources& GetResources(const BuildingHandler::SaveData& village) const;
    const BuildingResources& GetLastResources() const { return *m_resources.back(); }
};

}  // namespace vidovaro
