/*
 * Loads the next scene at once but checks progress and elapsed time every frame before letting it
 * activate. CheckLoadGame uses the resulting flag to send callers to the loading scene first.
 */
#include "game/startup/loading_game.h"

#include "engine/scene/scenes.h"
#include "game/player/game_user_data.h"
#include "game/startup/scene_names.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

namespace {

constexpr float kEnoughProgress = 0.85f;
constexpr float kShortestWait = 1;
constexpr float kLongestWait = 2;

}  // namespace

bool LoadingGame::CheckLoadGame() {
    if (IsGameLoaded) return false;
    Scenes::Load(kLoadingScene);
    return true;
}

// Progress must be at least 0.85 in either case. At 1.5 seconds the scene activates only if the
// reward rules have answered; from 2 seconds on it stops waiting for them.
bool LoadingGame::MayActivate(float progress, float seconds, bool haveRewardRulesAnswered) {
    return progress >= kEnoughProgress &&
           (seconds >= kLongestWait || (haveRewardRulesAnswered && seconds > kShortestWait));
}

void LoadingGame::OnStart() {
    TavrosiGameUserData::OpenGame();
    m_async = Scenes::Load(m_nextScene);
    m_async->allowActivation = false;
}

void LoadingGame::OnFrame() {
    m_fTimer += Time::Delta();
    if (!MayActivate(m_async->progress, m_fTimer, TavrosiPPCardHandler::IsInitialized)) return;
    m_async->allowActivation = true;
    IsGameLoaded = true;
}

}  // namespace vidovaro
