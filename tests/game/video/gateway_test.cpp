#include <gmock/gmock.h>

#include "framework/pages/all_ui_handler.h"
#include "framework/pages/text_popup_menu.h"
#include "game/video/game_manager.h"
#include "sdk/core/outside_services.h"
#include "sdk/mediation/mediation_service.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VideoPlace = TavrosiGameManager::VideoPlace;

class Gateway : public test::GameTest {
protected:
    using GameTest::GameTest;

    BaseGameManager::OnRewaredCallBack Note(std::string who) {
        return [this, who](bool success) { m_answers.push_back(who + (success ? " watched" : " failed")); };
    }

    std::vector<std::string> m_answers;
};

TEST_F(Gateway, AnswersTheRunningRequestOnceWhateverElseIsAsked) {
    Launch(Prizes::Off);
    ASSERT_TRUE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::GetMoreChips, Note("first")));
    RunSeconds(3);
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

TEST_F(Gateway, GivesUpOnAVideoThatNeverEndsOnceAndIgnoresItsLateEnd) {
    Launch(Prizes::Off);
    ASSERT_TRUE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::GetMoreChips, Note("stuck")));
    RunSeconds(50);
    EXPECT_THAT(m_answers, IsEmpty());
    EXPECT_TRUE(SlotMachine::I->IsPaused());

    RunSeconds(15);
    EXPECT_THAT(m_answers, ElementsAre("stuck failed"));
    EXPECT_TRUE(SlotMachine::I->CanSpin());

    CloseVideo();
    RunSeconds(3);
    EXPECT_THAT(m_answers, ElementsAre("stuck failed"));
    EXPECT_FALSE(Ads().IsRewaredVideoFinished());
    ASSERT_TRUE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::GetMoreChips, Note("next")));
    CloseVideo();
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("stuck failed", "next watched"));
}

TEST_F(Gateway, SaysSoWhenNoVideoIsLoadedAndNeverCallsBack) {
    Launch(Prizes::Off);
    Ads().NoVideo = true;
    EXPECT_FALSE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::Mission, Note("refused")));
    RunSeconds(1);
    EXPECT_TRUE(IsPageEnabled<UITextPopupMenu>());
    EXPECT_FALSE(IsWaitingForVideo());
    EXPECT_THAT(m_answers, IsEmpty());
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
    bool IsReady(TavrosiSDKAdType, const std::string&) const override { return queriesLeft-- > 0; }
    void Show(TavrosiSDKAdType, const std::string&) override { ADD_FAILURE() << "the video was shown"; }
    void CreateBanner(const std::string&, BannerPosition, Color) override {}
    void SetBannerVisible(const std::string&, bool) override {}

    mutable int queriesLeft = 1'000'000;
};

TEST_F(Gateway, AnswersFailureWhenALoadedVideoNeverStarts) {
    static ExpiringMediation mediation;
    OutsideServices::mediation = &mediation;
    Launch(Prizes::Off);
    mediation.queriesLeft = 1;
    ASSERT_TRUE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::Mission, Note("video")));
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("video failed"));
    EXPECT_TRUE(SlotMachine::I->CanSpin());
}

class GatewayWithBrokenVideos : public Gateway {
protected:
    GatewayWithBrokenVideos() : Gateway(R"({"mediationFault": "show"})") {}
};

TEST_F(GatewayWithBrokenVideos, AnswersFailure) {
    Launch(Prizes::Off);
    ASSERT_TRUE(TavrosiGameManager::I->ShowVideoAds(VideoPlace::Mission, Note("video")));
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("video failed"));
}

}  // namespace
}  // namespace vidovaro
