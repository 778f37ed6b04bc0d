/*
 * Builds two sets of game data as components on new child nodes: the pictures and text prefixes of
 * the buildings, and the flags of the opponents. For a regular building, AddBuilding derives the
 * picture names from the building's name and its levels, and AddResources loads them. The finished
 * village has an irregular list and goes to AddResources directly.
 */
#include "content/village/village_resources.h"

#include "content/kit/place.h"
#include "engine/core/format.h"
#include "game/village/building_resources.h"
#include "game/village/user_resources_manager.h"

namespace vidovaro::content {

namespace {

using BuildingHandler::Bulding;

BuildingResources& AddResources(Node& parent, Bulding building, const std::string& name,
                                const std::vector<std::string>& pictures) {
    auto& resources = parent.AddChild(name).Add<BuildingResources>();
    resources.m_bulding = building;
    // The node's name also forms the text key: "casino" gives "MENU_BUILDING_CASINO". Renaming a
    // building here therefore changes which texts it looks for.
    resources.m_localizerPrefix = "MENU_BUILDING_" + ToUpper(name);
    for (const std::string& picture : pictures)
        resources.m_resources.emplace_back().m_map = Sprite::Load("buildings/" + picture);
    // Comes last, when the building, the prefix and all the pictures are set.
    resources.Naming();
    return resources;
}

BuildingResources& AddBuilding(Node& parent, Bulding building, const std::string& name) {
    std::vector<std::string> pictures;
    // Levels count from 1 in the picture names but from 0 in the list, so "bank_1" is loaded from
    // "buildings/bank_1" into m_resources[0].
    for (int level = 1; level <= BuildingHandler::kLevelsPerBuilding; ++level)
        pictures.push_back(Format("{0}_{1}", name, level));
    return AddResources(parent, building, name, pictures);
}

}  // namespace

BuildingResourcesManager& BuildBuildingResources(Node& parent) {
    Node& node = parent.AddChild("BuildingResources");
    auto& manager = node.Add<BuildingResourcesManager>();
    // The last entry stands for no single building: it reuses picture 5 of each of the four above,
    // in the same order, and ends with one of its own.
    manager.m_resources = {
        AddBuilding(node, Bulding::Casino, "casino"),
        AddBuilding(node, Bulding::Bank, "bank"),
        AddBuilding(node, Bulding::Cream, "cream"),
        AddBuilding(node, Bulding::Park, "park"),
        AddResources(node, Bulding::Pizza, "finished",
                     {"casino_5", "bank_5", "cream_5", "park_5", "finished"}),
    };
    return manager;
}

// Only the icons are set here. The fields are named one by one, so a new opponent needs a field in
// the manager and a line here.
UserResourcesManager& BuildRoster(Node& parent) {
    auto& roster = parent.AddChild("Roster").Add<UserResourcesManager>();
    roster.m_us.m_icon = Sprite::Load("flags/us");
    roster.m_france.m_icon = Sprite::Load("flags/france");
    roster.m_japan.m_icon = Sprite::Load("flags/japan");
    roster.m_german.m_icon = Sprite::Load("flags/germany");
    roster.m_sweden.m_icon = Sprite::Load("flags/sweden");
    roster.m_vietnam.m_icon = Sprite::Load("flags/vietnam");
    roster.m_switzerland.m_icon = Sprite::Load("flags/switzerland");
    return roster;
}

}  // namespace vidovaro::content
