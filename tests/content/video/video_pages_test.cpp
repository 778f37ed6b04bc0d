/*
 * Plays local videos in the full game and checks what happens around their end: quests that
 * restart, a callback that comes once, and a cover that counts down to an interstitial. The tests
 * step time by hand, since the moment of a change matters as much as the change.
 */
#include "content/scenes.h"
#include "engine/text/text.h"
#include "framework/pages/all_ui_handler.h"
#include "game/quests/mission_handler.h"
#include "game/quests/ui_daily_quest.h"
#include "sdk/ads/ui_showing_iad.h"
#include "sdk/rules/rules_api.h"
#include "services/sample_video.h"
#include "support/sdk_test.h"

namespace vidovaro::test {
namespace {

class VideoPages : public SdkTest {
protected:
    void SetUp() override {
        content::Install();
        RunSeconds(5);
    }
};

TEST_F(VideoPages, TheQuestsRestartOnceTheirVideoIsClosed) {
    MissionHandler& quests = MissionHandler::I();
    // Three of the five quests are completed and collected, which leaves the 2 remaining that the
    // test starts from.
    for (const auto type : {Mission::Type::UseChip, Mission::Type::Raid, Mission::Type::Attack}) {
        quests.AddValue(type, 1000);
        quests.GetMission(type)->Collect();
    }
    EnablePage<UIDailyQuest>();
    RunSeconds(1);
    Tap(*FindPage<UIDailyQuest>()->Owner().FindDescendant("ResetNowAdButton"));
    RunSeconds(70);
    EXPECT_EQ(quests.GetMissionRemainingCount(), 2) << "however long the video plays";

    // They start over in the frame in which the video is counted, so that a kill cannot part the two.
    std::exchange(m_closeVideo, nullptr)();
    // Goes on frame by frame, so a restart even one frame before the video is counted would be
    // caught.
    while (TavrosiSDKMoreApi::GetShowAdNumber() == 0) {
        EXPECT_EQ(quests.GetMissionRemainingCount(), 2);
        RunFrames(1);
    }
    EXPECT_EQ(quests.GetMissionRemainingCount(), 5);
    RunSeconds(1);
    EXPECT_EQ(quests.GetMissionRemainingCount(), 5);
}

TEST_F(VideoPages, ASampleThatIsHiddenFromOutsideStillReportsItsEndOnce) {
    int closed = 0;
    ASSERT_TRUE(services::UISampleVideo::Play([&] { ++closed; }));
    EXPECT_FALSE(services::UISampleVideo::Play([] { FAIL() << "a refused video has no end"; }));
    TavrosiAllUIHandler::I->HideAllMenus();
    // The first call ends the sample; the second finds it already gone and must not report again.
    TavrosiAllUIHandler::I->HideAllMenus();
    EXPECT_EQ(closed, 1);
}

TEST_F(VideoPages, TheCoverCountsDownToAnInterstitialAndClosesWithItOrWithoutIt) {
    UIShowingIAd& cover = *UIShowingIAd::I;
    cover.Open("Result", false);
    RunSeconds(0.5);
    EXPECT_EQ(cover.m_countText->GetText(), "2");
    EXPECT_FALSE(IsVideoPlaying());
    RunSeconds(5);
    // The cover stays up behind the playing video and goes when that is closed.
    EXPECT_TRUE(UIShowingIAd::IsShowing());
    CloseVideo();
    EXPECT_FALSE(UIShowingIAd::IsShowing());

    m_providers.Mediation().SetFault(services::LocalMediation::Fault::FailToShow);
    cover.Open("Result", true);
    // With no video to close it, the cover has to go by itself: still there at 2.9 seconds, gone
    // at 3.1.
    RunSeconds(2.9);
    EXPECT_TRUE(UIShowingIAd::IsShowing());
    RunSeconds(0.2);
    EXPECT_FALSE(UIShowingIAd::IsShowing());
}

}  // namespace
}  // namespace vidovaro::test
