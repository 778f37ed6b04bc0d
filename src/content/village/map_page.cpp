/*
 * Builds the overview map: a sea with four islands joined by stepping stones, a progress bar at
 * the bottom and a header. One table gives each island's building, name and position, and both the
 * stones and the cards are placed from it. Each card hands its pictures and labels to a component
 * that knows its building, and the progress bar does the same for its own.
 */
#include <array>

#include "content/kit/kit.h"
#include "content/village/village_pages.h"
#include "content/village/workers.h"
#include "engine/core/format.h"
#include "game/upgrade/map_widgets.h"
#include "game/upgrade/ui_overview_map.h"

namespace vidovaro::content {

namespace {

using BuildingHandler::Bulding;

// The position is relative to the centre of the sea and serves for the card as well as for the
// ends of the stone paths.
struct Island {
    Bulding building;
    const char* nameKey;
    Vec2 position;
};

/// From the back of the map to its front.
constexpr std::array<Island, 4> kIslands{{
    {Bulding::Park, "MENU_BUILDING_FINISHED_4", {240, 350}},
    {Bulding::Cream, "MENU_BUILDING_FINISHED_3", {-240, 50}},
    {Bulding::Bank, "MENU_BUILDING_FINISHED_2", {240, -250}},
    {Bulding::Casino, "MENU_BUILDING_FINISHED_1", {-240, -550}},
}};

void AddSteppingStones(Node& sea, Vec2 from, Vec2 to) {
    // The fractions keep the stones in the middle of the path, clear of both islands. From (-240,
    // 50) to (240, 350), the first stone gets x = -240 + 0.36 * 480 = -67.2 and y = 50 + 0.36 *
    // 300 - 30 = 128.
    for (const float along : {0.36f, 0.45f, 0.54f, 0.63f}) {
        const Vec2 stone = Lerp(from, to, along);
        Picture(sea, "map/stone", At(stone.x, stone.y - 30, 60, 48));
    }
}

void AddCard(Node& sea, const Island& island) {
    Node& node = Group(sea, "Card", At(island.position.x, island.position.y));
    auto& card = node.Add<UIBuildingGraphic>();
    card.m_building = island.building;
    Picture(node, "map/island", At(0, -10, 560, 203));

    // The scale acts on building, street and workers together, so sizes below it are given
    // unscaled. The street's 740 becomes about 488 and fits on the island's 560.
    Node& site = Group(node, "Site", At(0, 6)).SetScale(0.66f);
    card.m_buildingImage = Picture(site, "Building", "", At(0, 0));
    // The pivot lies just above the picture's lower edge, so buildings of different heights all
    // stand on the same ground.
    card.m_buildingImage->Owner().SetPivot({0.5f, 0.03f});
    card.m_streetHolder = Picture(site, "map/street", At(0, -14, 740, 137)).Owner();
    card.m_characterHolder = Group(site, "Workers", At(0, -40));
    card.m_workerTemplates = WorkerTemplates();
    card.m_lock = Picture(node, "kit/lock", At(0, 110, 130)).Owner();

    const Labelled sign = Plate(node, "Sign", island.nameKey, At(0, -78, 320, 66));
    card.m_numberText = Badge(sign, "Number", {}, Left(0, 0, 74)).label;
    const MeterParts progress = Meter(node, "Progress", At(0, -138, 280, 48));
    card.m_progressImage = progress.fill;
    card.m_progressText = progress.label;
}

Text& AddBuildingNumber(Node& bar, std::string name, float x) {
    Image& medal = Picture(bar, std::move(name), "village/medallion", At(x, 0, 130));
    return Label(medal, "Number", {}, Heading(66).OneLine(), Fill());
}

void AddProgress(Parent page) {
    auto& progress = Group(page, "MapProgress", Bottom(0, 120)).Add<CurrMapProgress>();
    Node& bar = Group(progress, "Bar", At(0, 0));
    const MeterParts meter = Meter(bar, "Meter", At(0, 0, 660, 70), MeterTone::Gold);
    // The holder is a child of the component's node, so hiding the bar leaves the component itself
    // active.
    progress.m_holder = bar;
    progress.m_meter = meter.fill;
    progress.m_progressText = meter.label;
    progress.m_startNumberText = AddBuildingNumber(bar, "Start", -370);
    progress.m_nextNumberText = AddBuildingNumber(bar, "Next", 370);
}

}  // namespace

void AddOverviewMapPage(Node& pages) {
    auto& page = Page<UIOverviewMap>(pages, Backing::Clear);
    Node& sea = Picture(page, "Sea", "map/backdrop", At(0, 0, 1440, 2520)).Owner();
    // Starts at 1 because each island is joined to the one before it in the table; four islands
    // give three paths. The stones come before the cards so that the islands lie over them.
    for (std::size_t i = 1; i < kIslands.size(); ++i)
        AddSteppingStones(sea, kIslands[i].position, kIslands[i - 1].position);
    for (const Island& island : kIslands) AddCard(sea, island);
    AddProgress(page);
    Header(page, "MENU_MAP_TITLE");
}

}  // namespace vidovaro::content
