/*
 * Checks when the flying chest appears, what it promises and what it pays once its video ends,
 * fails or is given up on. A test launches the game on chosen reward rules, runs past the chest's
 * timer, clicks the chest and then compares the Pearl balance with the rule. The first wins are
 * used up at launch because they would otherwise stand in for the rule being tested. The helpers
 * reach the chest through the game manager, so they work only after a launch.
 */
#include "prizes/chests/chest_flying.h"

#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/pages/text_popup_menu.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/record/dumbrel_user_data.h"
#include "sdk/core/outside_services.h"
#include "sdk/rules/rules_api.h"
#include "support/game_test.h"
#include "support/prize_rules_test.h"
#include "support/scripted_mediation.h"

namespace vidovaro::test {
namespace {

class FlyingChest : public GameTest {
protected:
    using GameTest::GameTest;

    /// With the free first wins taken.
    void LaunchPastTheFirstWins() {
        Launch(Prizes::On);
        TavrosiDumbrelUserData::RemoveFreeCollectPP();
        TavrosiDumbrelUserData::RemoveFreeCollectAM();
    }

    /// On reward rules whose Pearl rule for "FlyPP" is `flyPP`.
    void LaunchWithFlight(const std::string& flyPP) {
        // The reply has to be in place before the launch, so that the game starts on these rules.
        m_http.Serve("/config", Wrapped(RulesJson::Reply(RulesJson::Currency("Pearl", flyPP))));
        LaunchPastTheFirstWins();
    }

    static ChestFlying& Chest() { return *VidovaroGameManager::I->m_flyingChest; }
    static bool IsFlying() { return Chest().m_flyingPPObj->IsActive(); }
    /// What the flying chest says it carries.
    static std::string ShownPrize() {
        const Node* prize = Chest().Owner().FindDescendant("Prize");
        // A hidden label gives an empty string, so a chest that shows no prize fails the
        // comparison instead of matching an old text.
        return prize && prize->IsActiveInScene() ? prize->GetInChildren<Text>()->PlainText() : "";
    }
    static float Pearls() { return TavrosiPPCardHandler::GetCash("Pearl"); }

    void WaitForTheChest() { RunSeconds(ChestFlying::SHOW_TIMER + 1); }

    /// Taps the flying chest and waits `seconds` for its video to be answered.
    void TapTheChest(double seconds) {
        WaitForTheChest();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run.
        ASSERT_TRUE(IsFlying());
        Chest().OnClicked();
        RunSeconds(seconds);
    }

    /// After a video that was not watched: the player is told, nothing is paid, and the chest comes again.
    void ExpectNothingPaidAndAnotherVisit() {
        ASSERT_TRUE(IsPageEnabled<UITextPopupMenu>());
        UITextPopupMenu::instance->Dismiss();
        // Two rounds, each followed by a full run of the chest's timer, leave room for a late
        // payment or a late popup to show itself.
        for (int visit = 0; visit < 2; ++visit) {
            RunSeconds(1);
            EXPECT_FALSE(UIPPAdd::IsShowing());
            EXPECT_EQ(Pearls(), 0);
            EXPECT_EQ(TavrosiSDKMoreApi::GetShowAdNumber(), 0);
            WaitForTheChest();
        }
        EXPECT_TRUE(IsFlying());
    }
};

TEST_F(FlyingChest, AChestWhoseVideoIsGivenUpOnPaysNothingAndComesAgain) {
    // Static because OutsideServices keeps a plain pointer to it, which must stay valid after the
    // test body returns.
    static ScriptedMediation mediation;
    OutsideServices::mediation = &mediation;
    LaunchPastTheFirstWins();
    // 61 seconds are enough for the game to stop waiting for a video that does not come.
    TapTheChest(61);
    ExpectNothingPaidAndAnotherVisit();
}

class FlyingChestWithBrokenVideos : public FlyingChest {
protected:
    // The fault is passed to the constructor, so it is set before the test launches the game.
    FlyingChestWithBrokenVideos() : FlyingChest(R"({"mediationFault": "show"})") {}
};

TEST_F(FlyingChestWithBrokenVideos, AChestWhoseVideoFailsPaysNothingAndComesAgain) {
    LaunchPastTheFirstWins();
    TapTheChest(1);
    ExpectNothingPaidAndAnotherVisit();
}

TEST_F(FlyingChest, ItsPearlsWaitForAPopupThatOpenedDuringItsVideo) {
    LaunchPastTheFirstWins();
    WaitForTheChest();
    ASSERT_TRUE(IsFlying());
    Chest().OnClicked();
    RunSeconds(0.5);
    // This popup opens while the video is still playing, so the chest's own prize has to queue
    // behind it.
    ASSERT_TRUE(UIPPAdd::ShowPPUI("Pearl", "UpgradePP", false, 5));
    CloseVideo();
    RunSeconds(1);

    // Dismissing the first popup pays its 5 pearls, and dismissing the second adds the chest's 1.
    // A total of 6 after the first would mean that the chest had not waited.
    for (const float pearls : {5.0f, 6.0f}) {
        ASSERT_TRUE(UIPPAdd::IsShowing());
        UIPPAdd::I->Dismiss();
        RunSeconds(1);
        EXPECT_EQ(Pearls(), pearls);
    }
    EXPECT_FALSE(UIPPAdd::IsShowing());
}

TEST_F(FlyingChest, AChestThatWouldPayNothingDoesNotFly) {
    LaunchWithFlight(RulesJson::Rule("FlyPP", "direct", 0));
    for (int wait = 0; wait < 3; ++wait) {
        WaitForTheChest();
        EXPECT_FALSE(IsFlying());
    }
}

/// A Pearl rule for "FlyPP", and the pearls that the chest then carries.
struct Flight {
    const char* name;
    std::string flyPP;
    float pearls;

    // GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
    // instead of the raw bytes.
    friend void PrintTo(const Flight& flight, std::ostream* out) { *out << flight.name; }
};

class FlyingChestPays : public FlyingChest, public testing::WithParamInterface<Flight> {};

TEST_P(FlyingChestPays, WhatItShowsForItsOneVideo) {
    LaunchWithFlight(GetParam().flyPP);
    WaitForTheChest();
    ASSERT_TRUE(IsFlying());
    EXPECT_EQ(ShownPrize(), "+" + UIPPText::GetCaratsFormatText(GetParam().pearls) + UIPPText::Code());

    Chest().OnClicked();
    RunSeconds(0.5);
    CloseVideo();
    RunSeconds(1);
    // Both ways of being paid are allowed, through a popup or straight to the wallet, but a popup
    // must not ask for another video.
    if (UIPPAdd::IsShowing()) {
        EXPECT_FALSE(UIPPAdd::I->m_collectWithAdHolder->IsActive()) << "a second video";
        UIPPAdd::I->Dismiss();
    }
    RunSeconds(1);
    EXPECT_FALSE(IsVideoPlaying());
    EXPECT_EQ(Pearls(), GetParam().pearls);
    // Time for a second payment to turn up, if one were still on its way.
    RunSeconds(ChestFlying::SHOW_TIMER / 2);
    EXPECT_EQ(Pearls(), GetParam().pearls) << "paid once";
}

// The names become part of the test names, so they must be unique and free of spaces. In the
// second case a rule of 5 pays 2.5, and the chest must already show the half.
INSTANTIATE_TEST_SUITE_P(
    Rules, FlyingChestPays,
    testing::Values(Flight{"ForAVideo", RulesJson::Rule("FlyPP", "ad", 3), 3},
                    Flight{"Halved", RulesJson::Rule("FlyPP", "double", 5), 2.5f},
                    // The popup after the video is refused, so the pearls go straight to the wallet.
                    Flight{"OncePerTwoQueries", RulesJson::Rule("FlyPP", "direct", 4, 1), 4}),
    [](const testing::TestParamInfo<Flight>& info) { return info.param.name; });

}  // namespace
}  // namespace vidovaro::test
