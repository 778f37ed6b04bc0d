/*
 * Checks when the loading screen may give way to the game, what a finished launch leaves behind
 * and how a logo scene leads on. The timing rule is a plain function and is tested without a
 * scene, while the other tests run the game's scenes.
 */
#include "framework/localisation/localizer.h"
#include "game/dormant/logo_scripts.h"
#include "game/player/game_user_data.h"
#include "game/startup/loading_game.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

TEST(LoadingGame, HoldsTheGameBackForTwoSecondsOrOneOnceTheRulesHaveAnswered) {
    // Each row holds the loading progress, the seconds passed, whether the rules have answered and
    // the expected result. Progress must reach 0.85. Exactly 2 seconds are enough without an
    // answer, but exactly 1 second is not enough with one.
    const std::tuple<float, float, bool, bool> cases[] = {{0.84f, 9, true, false},
                                                          {0.85f, 2, false, true},
                                                          {0.9f, 1.9f, false, false},
                                                          {0.9f, 1, true, false},
                                                          {0.9f, 1.01f, true, true}};
    for (const auto& [progress, seconds, answered, may] : cases)
        EXPECT_EQ(LoadingGame::MayActivate(progress, seconds, answered), may) << progress << " " << seconds;
}

class StartUp : public test::GameTest {};

TEST_F(StartUp, CountsTheLaunchAndLeavesOnlyTheGameScene) {
    Launch(Prizes::On);
    EXPECT_EQ(TavrosiGameUserData::GetGameRun(), 1);
    EXPECT_EQ(theTavrosiLocalizer::GetCountryCodeStr(), "US");
    EXPECT_FALSE(Scenes::IsLoaded(kLoadingScene));
    EXPECT_FALSE(LoadingGame::CheckLoadGame());
}

TEST_F(StartUp, ALogoSceneFadesIntoTheNext) {
    // The next scene can stay empty, because the test asks only whether it gets loaded.
    Scenes::Register("Next", [](Node&) {});
    Build([](Node& node) { node.Add<ZupLogoHandler>().m_nextScene = "Next"; });
    EXPECT_TRUE(RunUntil([] { return Scenes::IsLoaded("Next"); }, 3));
}

}  // namespace
}  // namespace vidovaro
