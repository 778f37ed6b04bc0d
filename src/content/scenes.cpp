/*
 * Starts the game's content: it connects the lower layers to the game and registers a build
 * function for each of three scenes. Install does this in a fixed order, with hooks first, then
 * the scene names, and the load last, because the first scene has to be registered and its hooks
 * set before it runs. The loading scene is told to go on to the game scene.
 */
#include "content/scenes.h"

#include "content/effects/sounds.h"
#include "content/kit/kit.h"
#include "content/loading/loading_screen.h"
#include "content/pages.h"
#include "content/tutorial/tutorial_overlay.h"
#include "content/village/village_resources.h"
#include "content/village/village_scene.h"
#include "engine/scene/scenes.h"
#include "framework/haptics/haptics.h"
#include "framework/time/time_handler.h"
#include "game/player/game_user_data.h"
#include "game/startup/first_loader.h"
#include "game/startup/game_loader.h"
#include "game/startup/loading_game.h"
#include "game/startup/scene_names.h"
#include "game/video/game_manager.h"
#include "game/village/building_resources.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "prizes/redeem/exchange_entry.h"
#include "prizes/redeem/video_deadlines.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/bridge/game_hooks.h"

namespace vidovaro::content {
namespace {

constexpr const char* kFirstScene = "FirstScene";

/// Hands the lower layers what they need to know of the game.
void ConnectLayers() {
    // Passes the function and not its result, so that a later change of the setting still counts.
    Haptics::SetVibrateSwitch(TavrosiGameUserData::IsVibrateOn);
    GameHooks::isGameLoaded = [] { return LoadingGame::IsGameLoaded; };
    // Two features count videos through this one hook, so a further one belongs in this lambda;
    // assigning the hook again elsewhere would displace both.
    GameHooks::onVideoWatched = [] {
        TavrosiGetPuzzlePage::IncreaseAdsCount();
        VideoDeadlines::OnVideoCounted();
    };
    TavrosiTimeHandler::onServerTime = [] {
        VideoDeadlines::OnServerTime();
        PP24hExchangeOnOff::_isDirty = true;
    };
    TavrosiPPCardHandler::Connect();
}

void BuildFirstScene(Node& scene) {
    AddSoundManagers(scene);
    Group(scene, "Ground").Add<Image>(Sprite{}, palette::kNight);
    scene.AddChild("FirstLoader").Add<ZupFirstLoader>();
}

void BuildLoadingScene(Node& scene) {
    BuildLoadingScreen(scene).Add<LoadingGame>().m_nextScene = kGameScene;
}

void BuildGameScene(Node& scene) {
    auto& loader = scene.AddChild("GameLoader").Add<GameLoader>();
    // Only the function is handed over here, and the loader decides when to build the pages. The
    // building resources and the roster below are built at once.
    loader.m_pageManager = BuildPageManager;
    loader.m_gameIcon = Sprite::Load("icons/app");

    auto& manager = scene.AddChild("GameManager").Add<TavrosiGameManager>();
    manager.m_rsManager = BuildBuildingResources(manager.Owner());
    manager.m_userRSManger = BuildRoster(manager.Owner());

    BuildVillage(scene);
    BuildTutorialOverlay(scene);
}

}  // namespace

void Install() {
    ConnectLayers();
    Scenes::Register(kFirstScene, BuildFirstScene);
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register(kGameScene, BuildGameScene);
    Scenes::Load(kFirstScene);
}

}  // namespace vidovaro::content
