/*
 * Drives rewarded videos, interstitials, banners and their remote settings against a local
 * mediation whose faults the tests choose. A test starts the SDK, asks for an ad, closes it and
 * lets simulated seconds pass, since loading, display and failure are reported later than the call
 * that causes them. Outcomes are read from the flags of Ads(), from the count of watched videos
 * and from the log records sent over the fake HTTP client. The order in which a fault is set and
 * the SDK is started decides whether the first load succeeds.
 */
#include <gmock/gmock.h>

#include "engine/core/prefs.h"
#include "sdk/ads/banner_helpers.h"
#include "sdk/ads/remote_cfgs.h"
#include "sdk/bridge/game_hooks.h"
#include "sdk/bridge/upload_ads_handler.h"
#include "sdk/mediation/adapter.h"
#include "sdk/rules/rules_api.h"
#include "sdk/sent_logs.h"
#include "support/sdk_test.h"

namespace vidovaro::test {
namespace {

using Fault = services::LocalMediation::Fault;
using testing::ElementsAre;

class Videos : public SdkTest {
protected:
    Videos() {
        GameHooks::onVideoWatched = [this] { ++m_watched; };
    }

    std::vector<LogRecord> RewardLoadFailures() const {
        auto records = SentRecords(m_http, "ad_load_fail");
        // Other ad types fail to load under the same fault, and their records would mix into the
        // gaps. Comparing the whole value keeps only the failures of the reward unit.
        std::erase_if(records, [](const LogRecord& record) {
            return record.at("value") !=
                   R"({"mediationType":"local","unitId":"sample-reward","adtype":"reward",)"
                   R"("code":"no fill","message":""})";
        });
        return records;
    }

    int m_watched = 0;
};

TEST_F(Videos, AClosedVideoSucceedsCountsOnceAndIsReplaced) {
    EXPECT_FALSE(Ads().ShowRewardBasedVideo(false, 1)) << "nothing is loaded yet";
    StartSdk();
    ASSERT_TRUE(Ads().ShowRewardBasedVideo(false, 1));
    EXPECT_FALSE(Ads().IsRewaredVideoOnScreen()) << "until it is reported displayed";
    RunSeconds(1);
    EXPECT_TRUE(Ads().IsRewaredVideoShowing() && Ads().IsRewaredVideoOnScreen());
    EXPECT_FALSE(Ads().IsRewaredVideoFinished() || Ads().IsRewardBasedVideoLoaded());

    // The callback is copied before CloseVideo so that the same close can be reported twice.
    // Neither the repeat nor the late result further down may raise the count above 1 or undo the
    // success.
    const auto closeAgain = m_closeVideo;
    CloseVideo();
    closeAgain();
    RunSeconds(4);
    Ads().OnZupVideoResult(1, false, true);
    EXPECT_FALSE(Ads().IsRewaredVideoOnScreen());

    EXPECT_TRUE(Ads().IsRewaredVideoFinished() && Ads().IsRewaredVideoShown());
    EXPECT_TRUE(Ads().IsRewardBasedVideoLoaded());
    EXPECT_EQ(m_watched, 1);
    EXPECT_EQ(TavrosiSDKMoreApi::GetShowAdNumber(), 1);
    EXPECT_THAT(
        Column(SentRecords(m_http, "ad_show"), "value"),
        ElementsAre(R"({"network_firm_id":"sample","adsource_id":"sample-reward","network_placement_id":"",)"
                    R"("mediationType":"local","unitId":"sample-reward","adtype":"reward"})"));

    Ads().ResetRewardedVideoFlags();
    Ads().OnZupVideoResult(1, false, true);
    EXPECT_FALSE(Ads().IsRewaredVideoFinished()) << "no video was started";
}

TEST_F(Videos, AVideoThatFailsToShowEndsInFailureAndDoesNotCount) {
    StartSdk();
    // The fault is set after StartSdk, so a video is already loaded. Showing it is therefore
    // accepted and returns true, and the failure arrives afterwards: finished is set, shown is
    // not, and a replacement gets loaded.
    m_providers.Mediation().SetFault(Fault::FailToShow);
    ASSERT_TRUE(Ads().ShowRewardBasedVideo(false, 1));
    RunSeconds(0.2);

    EXPECT_TRUE(Ads().IsRewaredVideoFinished());
    EXPECT_FALSE(Ads().IsRewaredVideoShown() || Ads().IsRewaredVideoShowing() ||
                 Ads().IsRewaredVideoOnScreen());
    EXPECT_TRUE(Ads().IsRewardBasedVideoLoaded());
    EXPECT_EQ(m_watched + TavrosiSDKMoreApi::GetShowAdNumber(), 0);
}

TEST_F(Videos, FailedLoadsBackOffUpToAMinuteAndASuccessStartsOver) {
    m_providers.Mediation().SetFault(Fault::FailToLoad);
    MergeAdsHandler::Initialize();
    RunSeconds(200);
    // The wait doubles from 2 seconds and stays at 64. These seven gaps add up to 190 seconds, so
    // 200 seconds take in all eight failures and end before a ninth.
    EXPECT_THAT(Gaps(RewardLoadFailures()), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_EQ(ToJsonText(TavrosiSDKAd::Instance().GetLoadingStatusSummary()),
              R"({"reward":"FAILED","inter":"FAILED","banner":"SUCCESS","appopen":"FAILED"})");

    m_providers.Mediation().SetFault(Fault::None);
    // No wait is longer than 64 seconds, so the next attempt must fall within that time.
    ASSERT_TRUE(RunUntil([] { return Ads().IsRewardBasedVideoLoaded(); }, 64));
    Ads().ShowRewardBasedVideo(false, 1);
    m_http.requests.clear();
    m_providers.Mediation().SetFault(Fault::FailToLoad);
    CloseVideo();
    // Closing the video starts a new load, which fails at about 0, 2 and 6 seconds. The next
    // failure would come at about 14, so 13 seconds give exactly two gaps and leave time for the
    // records to be sent. Had the success not reset the wait, the gaps would start at 64.
    RunSeconds(13);
    EXPECT_THAT(Gaps(RewardLoadFailures()), ElementsAre(2, 4));
}

TEST_F(Videos, NotificationsThatRaceWithTheFramesLoseNoVideo) {
    constexpr int kVideos = 40;
    constexpr double kPatience = 1e6;
    m_pump->waits = false;
    for (int video = 0; video < kVideos; ++video) {
        // A lost load or close notification leaves one of the two waits in this loop unfulfilled,
        // and the final count also catches a video that is counted twice.
        ASSERT_TRUE(RunUntil([] { return Ads().IsRewardBasedVideoLoaded(); }, kPatience));
        ASSERT_TRUE(Ads().ShowRewardBasedVideo(false, video + 1));
        CloseVideo();
        ASSERT_TRUE(RunUntil([] { return Ads().IsRewaredVideoFinished(); }, kPatience));
        Ads().ResetRewardedVideoFlags();
    }
    EXPECT_EQ(m_watched, kVideos);
}

using Interstitials = SdkTest;

TEST_F(Interstitials, FollowTheIntervalUnlessForcedOrIgnored) {
    PelloryGARemoteCfgs::Init();
    PelloryGARemoteCfgs::SetFreqAd(20);
    StartSdk();
    // The first interstitial falls due between 79 and 80.5 seconds after StartSdk returns. After
    // one has been closed, the frequency of 20 applies, and the next is due between 23 and 25
    // seconds later.
    RunSeconds(79);
    EXPECT_FALSE(Ads().ShowInterstitial(false, false));
    RunSeconds(1.5);
    EXPECT_TRUE(Ads().CanShowInterstitial());

    Ads().IgnoreInterstitial = true;
    // An interstitial is due by now, yet with IgnoreInterstitial set this call is refused. The
    // call with both arguments false still goes through, although the test does not clear the flag
    // in between.
    EXPECT_FALSE(Ads().ShowInterstitial(true, true));
    EXPECT_TRUE(Ads().ShowInterstitial(false, false));
    EXPECT_TRUE(Ads().IsInterstitialShowing());
    CloseVideo();
    EXPECT_TRUE(TavrosiUploadAdsHandler::InterstitialShown);
    EXPECT_FALSE(Ads().IsInterstitialShowing());
    EXPECT_EQ(TavrosiSDKMoreApi::GetShowAdNumber(), 0);

    RunSeconds(23);
    EXPECT_FALSE(Ads().ShouldShowInsterstitial());
    RunSeconds(2);
    EXPECT_TRUE(Ads().ShouldShowInsterstitial());
}

struct RemoteSettings : SdkTest {
    // The three values cover three cases: "0" turns ads off, "soon" is no number and leaves the
    // stored value alone, and " 30" is read as 30 despite its leading space.
    RemoteSettings() : SdkTest(R"({"remoteConfig": {"ad_on": "0", "first_ad": "soon", "freq_ad": " 30"}})") {}
};

TEST_F(RemoteSettings, ApplyOnceWhenReadyAndAValueThatIsNoNumberKeepsTheStoredOne) {
    EXPECT_EQ(TavrosiGARemoteCfgs::GetFirstAd(), 90);
    PelloryGARemoteCfgs::Init();
    EXPECT_EQ(TavrosiGARemoteCfgs::GetFirstAd(), 75);
    PelloryGARemoteCfgs::SetFirstAd(12);
    // A second Init must keep the stored 12 and not put back the 75 that the first one set.
    PelloryGARemoteCfgs::Init();
    StartSdk();
    Ads().ShowBanner();
    PelloryGARemoteCfgs::UpdateConfigs();
    EXPECT_TRUE(m_providers.Mediation().IsBannerVisible()) << "the remote values have not arrived";

    OutsideServices::InitializeAnalytics();
    PelloryGARemoteCfgs::UpdateConfigs();
    EXPECT_EQ(TavrosiGARemoteCfgs::GetFirstAd(), 12);
    EXPECT_EQ(TavrosiGARemoteCfgs::GetFreqAd(), 30);
    EXPECT_FALSE(m_providers.Mediation().IsBannerVisible() || Ads().ShowInterstitial(false, true));
    // Turning ads off hides the banner and stops interstitials, but rewarded videos remain
    // available.
    EXPECT_TRUE(Ads().IsRewardBasedVideoLoaded());

    // The remote "0" has been applied once already, so another update must not overwrite this
    // local change.
    PelloryGARemoteCfgs::SetAdOn(true);
    PelloryGARemoteCfgs::UpdateConfigs();
    EXPECT_TRUE(PelloryGARemoteCfgs::IsAdOn());
}

using BannerHelpers = EngineTest;

TEST_F(BannerHelpers, TheHolderStartsShiftedAndReturnsThereAndThePlaceholderLeaves) {
    Node& holder = NewNode();
    Build([&](Node& node) { node.Add<UINoBannerHelper>().m_holder = holder; });
    EXPECT_EQ(holder.Position().y, 110);
    holder.SetY(10);
    // A handle is kept because the placeholder removes itself while the frames run; the handle
    // then tests false, where a reference would dangle.
    const Handle<UIBannerPlaceHolder> placeholder = NewNode().Add<UIBannerPlaceHolder>();
    RunFrames();
    EXPECT_FLOAT_EQ(holder.Position().y, 20);
    EXPECT_FALSE(placeholder);
}

}  // namespace
}  // namespace vidovaro::test
