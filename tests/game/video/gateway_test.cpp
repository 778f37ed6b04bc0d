/*
 * Checks the path of a rewarded video from the request to its one answer. ShowVideoAds returns
 * whether the request was accepted. An accepted one later calls back with success or failure, and
 * its extra callback runs only for a watched video. The fixture notes these calls, with their
 * frames and the video count, so that the tests can compare their order. Some tests put their own
 * mediation in place before Launch to control when a video loads, appears and closes, including
 * one that ends after the game has given up on it.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/pages/text_popup_menu.h"
#include "game/video/game_manager.h"
#include "game/video/watch_button.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "sdk/ads/video_ad_button_behavior.h"
#include "sdk/bridge/game_hooks.h"
#include "sdk/core/outside_services.h"
#include "sdk/mediation/mediation_service.h"
#include "sdk/rules/rules_api.h"
#include "support/game_test.h"
#include "support/scripted_mediation.h"

namespace vidovaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VideoPlace = TavrosiGameManager::VideoPlace;

class Gateway : public test::GameTest {
protected:
    using GameTest::GameTest;

    BaseGameManager::OnRewaredCallBack Note(std::string who) {
        // The name is copied into the callback, which may run long after this call. The answers go
        // into the fixture, so a second answer to one request would show up in the list.
        return [this, who](bool success) { m_answers.push_back(who + (success ? " watched" : " failed")); };
    }

    /// Notes the frame in which the game counts a watched video.
    void NoteTheCount() {
        // The capture copies the present hook before the assignment replaces it. The new hook can
        // therefore still call the game's own counting first, and does not call itself.
        GameHooks::onVideoWatched = [count = GameHooks::onVideoWatched, this] {
            count();
            m_countFrames.push_back(Time::FrameCount());
        };
    }

    /// A request whose watched video notes its frame, with what the counter said then.
    bool Ask(const std::string& who) {
        // The last callback belongs to the watched video alone. It notes the counter as it stands
        // at that moment, which shows whether the video was counted before it is paid for.
        return TavrosiGameManager::I->ShowVideoAds(VideoPlace::GetMoreChips, Note(who), [this] {
            m_watchedFrames.push_back(Time::FrameCount());
            m_watchedCounts.push_back(TavrosiSDKMoreApi::GetShowAdNumber());
        });
    }

    static bool IsNoticeShown() { return IsPageEnabled<UITextPopupMenu>(); }
    /// Closes the notice, and answers whether the game goes on.
    bool ReadTheNotice() {
        UITextPopupMenu::instance->Dismiss();
        // Gives the notice time to close, since the machine may not spin under an open page.
        RunSeconds(1);
        return SlotMachine::I->CanSpin();
    }

    std::vector<std::string> m_answers;
    std::vector<std::int64_t> m_countFrames;
    std::vector<std::int64_t> m_watchedFrames;
    std::vector<int> m_watchedCounts;
};

TEST_F(Gateway, AnswersTheRunningRequestOnceWhateverElseIsAsked) {
    Launch(Prizes::Off);
    ASSERT_TRUE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::GetMoreChips, Note("first")));
    RunSeconds(3);
    // A request made during another is turned down at once, and must not replace the name under
    // which the running one is reported.
    EXPECT_FALSE(TavrosiGameManager::I->ShowPPVideoAds("SpinAM", Note("second")));
    EXPECT_EQ(MergeAdsHandler::RewardedVideoName, "GetMoreChips");
    EXPECT_TRUE(SlotMachine::I->IsPaused());
    EXPECT_THAT(m_answers, IsEmpty());

    CloseVideo();
    RunSeconds(3);
    EXPECT_THAT(m_answers, ElementsAre("first watched"));
    EXPECT_TRUE(TavrosiGameManager::I->ShowPPVideoAds("SpinAM", Note("third")));
    EXPECT_EQ(MergeAdsHandler::RewardedVideoName, "SpinAM");
}

TEST_F(Gateway, WaitsForAVideoOnScreenHoweverLongAndHearsOfItsCountInItsFrame) {
    Launch(Prizes::Off);
    NoteTheCount();
    ASSERT_TRUE(Ask("slow"));
    // This is well beyond the minute after which a video that is not on screen is given up.
    RunSeconds(90);
    EXPECT_THAT(m_answers, IsEmpty());
    EXPECT_TRUE(SlotMachine::I->IsPaused());

    CloseVideo();
    EXPECT_THAT(m_watchedCounts, ElementsAre(1));
    EXPECT_EQ(m_watchedFrames, m_countFrames) << "the count and what it pays are saved together";
    EXPECT_THAT(m_answers, ElementsAre("slow watched"));
    // The extra second would reveal a second answer to the same request.
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("slow watched"));
    EXPECT_FALSE(IsNoticeShown());
}

TEST_F(Gateway, SaysSoWhenNoVideoIsLoadedAndNeverCallsBack) {
    Launch(Prizes::Off);
    Ads().NoVideo = true;
    // A refused request returns false and leaves its callback uncalled, so a caller must not wait
    // for an answer after it.
    EXPECT_FALSE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::Mission, Note("refused")));
    RunSeconds(1);
    EXPECT_TRUE(IsPageEnabled<UITextPopupMenu>());
    EXPECT_FALSE(IsWaitingForVideo());
    EXPECT_THAT(m_answers, IsEmpty());
}

TEST_F(Gateway, AVideoButtonShakesWithTheFailureHapticOnlyWhenThereIsNoVideo) {
    Launch(Prizes::Off);
    Node& shown = NewNode();
    Node& hidden = NewNode().SetActive(false);
    auto& pressed = shown.Add<Button>();
    shown.Add<VideoAdButtonBehavior>();
    auto& other = shown.AddChild("Other").Add<BuyButtonBehavior>();
    auto& inactive = hidden.Add<BuyButtonBehavior>();
    RunFrames();
    // Forgets whatever was played during the launch, so that the counts below belong to the
    // buttons.
    m_vibrator.played.clear();

    EXPECT_TRUE(CanWatchVideo(pressed));
    EXPECT_TRUE(CanWatchVideo({&other, &inactive}));
    RunSeconds(0.1);
    EXPECT_THAT(m_vibrator.played, IsEmpty());
    EXPECT_EQ(shown.Rotation(), 0);

    Ads().NoVideo = true;
    EXPECT_FALSE(CanWatchVideo(pressed));
    RunSeconds(0.1);
    EXPECT_NE(shown.Rotation(), 0);
    EXPECT_THAT(m_vibrator.played, testing::SizeIs(1));
    // The list may hold inactive buttons and null pointers. Of these three just the active one
    // reacts, which raises the number of haptics from 1 to 2.
    EXPECT_FALSE(CanWatchVideo({&other, &inactive, nullptr}));
    RunSeconds(0.1);
    EXPECT_NE(other.Owner().Rotation(), 0);
    EXPECT_THAT(m_vibrator.played, testing::SizeIs(2)) << "an inactive button neither shakes nor buzzes";
    RunSeconds(1);
    EXPECT_EQ(shown.Rotation(), 0);
    EXPECT_FALSE(IsWaitingForVideo() || IsNoticeShown()) << "and nothing else happens";

    // The callers ask this game's manager for the video, so a video is there only with it.
    Ads().NoVideo = false;
    // The base manager is still there, which shows that the answer below depends on this game's
    // own manager.
    ASSERT_TRUE(BaseGameManager::I);
    TavrosiGameManager::I = {};
    EXPECT_FALSE(CanWatchVideo(pressed));
}

/// Its video is ready for a number of queries, and then expires.
struct ExpiringMediation final : MediationService {
    std::string Name() const override { return "expiring"; }
    void SetSdkKey(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void Subscribe(TavrosiSDKAdType, Subscriber) override {}
    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void ShowDebugger() override {}
    void Load(TavrosiSDKAdType, const std::string&) override {}
    // Each query uses up one, so with 1 left the first answer is yes and the next is no. The
    // counter is mutable because the interface makes this method const.
    bool IsReady(TavrosiSDKAdType, const std::string&) const override { return queriesLeft-- > 0; }
    void Show(TavrosiSDKAdType, const std::string&, ShowId) override {
        // A video that has expired by the second query must not be shown, so reaching this point
        // fails the test.
        ADD_FAILURE() << "the video was shown";
    }
    void CreateBanner(const std::string&, BannerPosition, Color) override {}
    void SetBannerVisible(const std::string&, bool) override {}

    mutable int queriesLeft = 1'000'000;
};

TEST_F(Gateway, GivesUpOnAVideoAMinuteOffScreenSaysSoAndIgnoresItsLateEnd) {
    // The service is held by a plain pointer, which a local object would leave dangling after the
    // test body. It is set before Launch, so that the game starts with it.
    static test::ScriptedMediation mediation;
    OutsideServices::mediation = &mediation;
    Launch(Prizes::Off);
    ASSERT_TRUE(Ask("late"));
    // The video spends 50 seconds off screen and 30 on it. Those 80 seconds exceed the minute, but
    // the time on screen does not count toward it.
    RunSeconds(50);
    mediation.Report(test::ScriptedMediation::Event::Displayed);
    RunSeconds(30);
    mediation.Close();
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("late watched")) << "the minute runs only while it is off screen";

    ASSERT_TRUE(Ask("absent"));
    // At 59 seconds the request is still open, and at 61 it has failed.
    RunSeconds(59);
    EXPECT_THAT(m_answers, ElementsAre("late watched"));
    RunSeconds(2);
    EXPECT_THAT(m_answers, ElementsAre("late watched", "absent failed"));
    ASSERT_TRUE(IsNoticeShown());
    EXPECT_TRUE(ReadTheNotice());

    // The video appears and ends after its request was answered. It must neither change that
    // answer nor pay, and it must not leave a finished video behind for the next request to find.
    mediation.Report(test::ScriptedMediation::Event::Displayed);
    mediation.Close();
    RunSeconds(3);
    EXPECT_THAT(m_answers, ElementsAre("late watched", "absent failed"));
    EXPECT_THAT(m_watchedCounts, ElementsAre(1));
    EXPECT_FALSE(Ads().IsRewaredVideoFinished());
}

TEST_F(Gateway, TheLateEndOfAVideoGivenUpOnCountsButEndsAndPaysNoLaterVideo) {
    static test::ScriptedMediation mediation;
    OutsideServices::mediation = &mediation;
    Launch(Prizes::Off);
    NoteTheCount();
    ASSERT_TRUE(Ask("given up"));
    RunSeconds(61);
    ASSERT_THAT(m_answers, ElementsAre("given up failed"));
    ASSERT_TRUE(ReadTheNotice());
    // Loading belongs to no particular show, hence kNoShow.
    mediation.Report(test::ScriptedMediation::Event::Loaded, kNoShow);
    ASSERT_TRUE(Ask("next"));
    ASSERT_THAT(mediation.shows, testing::SizeIs(2));
    // Each show has its own id, by which the events of the two videos are told apart.
    const auto [givenUp, next] = std::pair(mediation.shows[0], mediation.shows[1]);
    ASSERT_NE(givenUp, next);
    // Once on screen, the next video is no longer subject to the minute, so the 90 seconds below
    // cannot end it.
    mediation.Report(test::ScriptedMediation::Event::Displayed, next);

    mediation.Report(test::ScriptedMediation::Event::Displayed, givenUp);
    // The late end arrives while the other video is showing. The player did watch this one, so it
    // is counted, but its reward was already refused with the failed answer.
    mediation.Close(givenUp);
    RunSeconds(1);
    EXPECT_EQ(TavrosiSDKMoreApi::GetShowAdNumber(), 1) << "the late end counts toward orders";
    EXPECT_EQ(TavrosiGetPuzzlePage::GetAdsCount(), 1) << "and toward the next piece";
    EXPECT_THAT(m_watchedCounts, IsEmpty()) << "but pays nothing";
    EXPECT_THAT(m_answers, ElementsAre("given up failed"));
    RunSeconds(90);
    EXPECT_TRUE(IsWaitingForVideo()) << "the next video is still on screen";

    mediation.Close(next);
    RunSeconds(1);
    // Both ends are reported again, and neither may count, answer or pay a second time.
    mediation.Close(next);
    mediation.Close(givenUp);
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("given up failed", "next watched"));
    // The counter reads 2 because the late end was the first to be counted.
    EXPECT_THAT(m_watchedCounts, ElementsAre(2)) << "paid once, for its own end";
    ASSERT_THAT(m_countFrames, testing::SizeIs(2));
    // The frame at index 0 belongs to the late end, and the one at index 1 to the video that paid.
    EXPECT_THAT(m_watchedFrames, ElementsAre(m_countFrames[1])) << "and saved with its count";
    EXPECT_EQ(TavrosiSDKMoreApi::GetShowAdNumber(), 2) << "an end told again is not counted again";
    EXPECT_FALSE(IsNoticeShown());
}

TEST_F(Gateway, AnswersFailureAndSaysSoWhenALoadedVideoNeverStarts) {
    static ExpiringMediation mediation;
    OutsideServices::mediation = &mediation;
    Launch(Prizes::Off);
    // Set after Launch, so that queries made while the game starts do not use it up. The single
    // yes lets the request be accepted, and the video is gone when it should start.
    mediation.queriesLeft = 1;
    ASSERT_TRUE(Ask("video"));
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("video failed"));
    EXPECT_THAT(m_watchedCounts, IsEmpty());
    ASSERT_TRUE(IsNoticeShown());
    EXPECT_TRUE(ReadTheNotice());
}

class GatewayWithBrokenVideos : public Gateway {
protected:
    // The setting makes the mediation fail as it shows a video, so a request is accepted first and
    // fails afterwards.
    GatewayWithBrokenVideos() : Gateway(R"({"mediationFault": "show"})") {}
};

TEST_F(GatewayWithBrokenVideos, AnswersFailureAndSaysSo) {
    Launch(Prizes::Off);
    ASSERT_TRUE(Ask("video"));
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("video failed"));
    EXPECT_THAT(m_watchedCounts, IsEmpty());
    EXPECT_TRUE(IsNoticeShown());
}

}  // namespace
}  // namespace vidovaro
