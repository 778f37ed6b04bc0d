/*
 * Finds the picture and texts that fit a village's progress, first by building and then by level.
 * Naming has to have numbered the levels, or their indices must be set otherwise, because levels
 * are matched by their stored index and not by their place in the list.
 */
#include "game/village/building_resources.h"

#include <array>

#include "framework/localisation/localizer.h"

namespace vidovaro {

namespace {

std::string_view NameOf(BuildingHandler::Bulding building) {
    constexpr std::array<std::string_view, 7> kNames{"None", "Casino", "Bank", "Cream",
                                                     "Park", "Pizza",  "Count"};
    // The shift by one puts None, which is -1, in slot 0 and Casino in slot 1. A value beyond the
    // table throws.
    return kNames.at(static_cast<std::size_t>(static_cast<int>(building) + 1));
}

}  // namespace

std::string BuildingResources::Data::GetDesc() const {
    return Localised(m_desc);
}

const BuildingResources::Data& BuildingResources::GetData(int index) const {
    const auto match = std::ranges::find(m_resources, index, &Data::m_index);
    return match == m_resources.end() ? m_resources.back() : *match;
}

const BuildingResources::Data& BuildingResources::GetData(const BuildingHandler::SaveData& village) const {
    // NextBuilding sets Level to 0 on finishing too, so a search by level would show the first
    // picture instead of the last.
    return village.IsFinishedAll() ? m_resources.back() : GetData(village.Level);
}

void BuildingResources::Naming() {
    int level = 0;
    for (Data& data : m_resources) {
        data.m_index = level++;
        // `level` has already been raised here, so the first level of Casino has index 0 but the
        // name Casino_1, and its text key also ends in 1.
        data.m_name = Format("{0}_{1}", NameOf(m_bulding), level);
        data.m_desc = Format("{0}_{1}", m_localizerPrefix, level);
    }
}

const BuildingResources& BuildingResourcesManager::GetResources(int bulding) const {
    for (const auto& resources : m_resources) {
        if (static_cast<int>(resources->m_bulding) == bulding) return *resources;
    }
    return GetLastResources();
}

const BuildingResources& BuildingResourcesManager::GetResources(
    const BuildingHandler::SaveData& village) const {
    // A finished village has Index 4, which is also the value of Pizza, so the search by building
    // is bypassed.
    return village.IsFinishedAll() ? GetLastResources() : GetResources(village.Index);
}

}  // namespace vidovaro
