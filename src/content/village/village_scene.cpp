/*
 * Builds the village behind the pages: the scenery, the player's view, the opponent's view, the
 * bomber and the game manager. Both views come from AddView and have the same structure, so the
 * map handler can treat them alike; they differ in name and name bar. The handler collects the
 * views and the bomber, and the manager then receives the handler, the flying chest and the money
 * effect. Children are added from back to front.
 */
#include "content/village/village_scene.h"

#include "content/chests/chests.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/village/money_burst.h"
#include "content/village/name_bar.h"
#include "content/village/workers.h"
#include "engine/animation/animator.h"
#include "engine/graphics/canvas.h"
#include "framework/effects/combine_effect.h"
#include "game/village/bomb_attack_handler.h"
#include "game/village/building_graphic.h"
#include "game/village/building_mov_helper.h"
#include "game/village/map_bg_handler.h"
#include "game/village/money_effect_helper.h"
#include "game/village/territory_name_bar.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/chests/chest_flying.h"

namespace vidovaro::content {

namespace {

/// Beneath every page.
constexpr int kVillageOrder = -10;
/// Above every page but the topmost.
constexpr int kBurstOrder = 30'000;
/// Where the pavement meets the grass, from the bottom of the screen.
constexpr float kStreetLine = 860;

/// A sprite that floats to and fro without end.
void Drifter(Node& sky, std::string_view sprite, const Place& place, Vec2 reach, float seconds) {
    auto& animator = Picture(sky, sprite, place).Owner().Add<Animator>();
    // The empty target means the node that carries the animator, which is the picture itself.
    animator.AddClip(AnimationClip::Loop("Drift", seconds).Bob("", reach));
    animator.m_defaultClip = "Drift";
}

void AddScenery(Node& village) {
    // Centred at 1260, half its height of 2520, so its lower edge meets the bottom of the screen.
    Picture(village, "Backdrop", "village/backdrop", Bottom(0, 1260, 1440, 2520));
    // The clouds take 90, 70 and 130 seconds and do not all head the same way, so their movement
    // does not look like a repeated pattern.
    Drifter(village, "village/cloud", Bottom(-420, 1470, 300, 150), {420, 0}, 90);
    Drifter(village, "village/cloud", Bottom(400, 1380, 220, 110), {-300, 0}, 70);
    Drifter(village, "village/cloud", Bottom(300, 1820, 340, 170), {-620, 0}, 130);
    Drifter(village, "village/balloon", Bottom(290, 1410, 84, 108), {24, 50}, 14);
}

// Returns the effect it was given, so that creating, placing and storing fit into one expression.
CombineEffect& Placed(CombineEffect& effect, Vec2 position) {
    effect.Owner().SetPosition(position);
    return effect;
}

BuildingGraphic& AddView(Node& village, std::string name, VillageOwner owner) {
    Node& node = Group(village, std::move(name));
    auto& view = node.Add<BuildingGraphic>();
    view.m_movHelper = node.Add<BuildingMovHelper>();
    // Far enough to clear the scene: the name bar, 1080 wide, then begins at 1500 - 540 = 960,
    // beyond the backdrop's edge at 720.
    view.m_movHelper->m_offsetOut = {1500, 0};
    view.m_movHelper->m_speedFactor = 0.22f;

    // The origin of the site is the street line, so the building, workers and effects are all
    // placed relative to the ground.
    Node& site = Group(node, "Site", Bottom(0, kStreetLine));
    view.m_buildingImage = Picture(site, "Building", "", At(0, 0));
    // Pivots near the lower edge, so a picture of any height stands on the street and grows
    // upwards.
    view.m_buildingImage->Owner().SetPivot({0.5f, 0.03f});
    view.m_brokenEffect = Placed(AddFireLoop(site), {60, 200});
    view.m_characterHolder = Group(site, "Workers", At(0, -38));
    view.m_workerTemplates = WorkerTemplates();
    view.m_upgradeEffect = Placed(AddStarBurst(site), {0, 240});
    view.m_loseEffect = Placed(AddExplosion(site), {0, 200});
    view.m_shieldEffect = Placed(AddShieldRing(site), {0, 240});
    // Attached to the view, not to the site, so it is placed from the top of the screen yet still
    // moves with the view.
    view.m_nameBar = BuildNameBar(node, owner);
    return view;
}

/// The streak hangs from just above the screen and ends on the building.
BombAttackHandler& AddBomber(Node& village) {
    // The area starts 860 + 120 = 980 above the bottom, and the inset of -40 lets it reach 40 past
    // the top edge.
    auto& bomber = Group(village, "Bomber", Fill(0, kStreetLine + 120, 0, -40)).Add<BombAttackHandler>();
    Image& streak = Picture(bomber, "Streak", "attack/streak", Column(130, 0, 0));
    streak.mode = ImageMode::Simple;
    bomber.m_bombLine = streak.Owner();
    // A child of the streak, fixed near its lower end, so the two move as one.
    bomber.m_bomb = Picture(streak, "Bomb", "attack/bomb", Bottom(0, 20)).Owner();
    return bomber;
}

}  // namespace

Node& BuildVillage(Node& scene) {
    Node& village = Group(scene, "Village");
    auto& map = village.Add<MapBGHandler>();
    // Has to come before the next line, which fetches the Canvas from this node.
    OwnLayer(village, kVillageOrder);
    map.m_canvas = village.Get<Canvas>();

    AddScenery(village);
    map.m_meGraphic = AddView(village, "Home", VillageOwner::Player);
    map.m_oppGraphic = AddView(village, "Opponent", VillageOwner::Computer);
    map.m_bombAttackHandler = AddBomber(village);

    auto& manager = village.Add<VidovaroGameManager>();
    manager.m_mapBGHandler = map;
    manager.m_flyingChest = AddFlyingChest(village);
    manager.m_moneyEffect = MoneyBurst(village, Bottom(0, 560));
    // The coins belong to the village, whose order is -10, and would be hidden by the pages
    // without a canvas of their own.
    manager.m_moneyEffect->Owner().Add<Canvas>(kBurstOrder);
    return village;
}

}  // namespace vidovaro::content
