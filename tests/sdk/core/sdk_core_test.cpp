/*
 * Starts the whole SDK on fake services and checks its startup configuration, the records of a
 * launch and the handling of attribution. StartSdk brings everything up, and the following seconds
 * let the queue send what startup logged. Stored preferences link one launch to the next, so a
 * test that needs an earlier launch writes them before StartSdk. The last fixture supplies an
 * unusable configuration to show which parts still open.
 */
#include <gmock/gmock.h>

#include "engine/core/prefs.h"
#include "sdk/core/sdk.h"
#include "sdk/sent_logs.h"
#include "support/log_capture.h"
#include "support/sdk_test.h"

namespace vidovaro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::optional<TavrosiSDKConfig> Decode(std::string_view encoded) {
    return TavrosiSDKConfig::build(encoded, true, BannerPosition::TopCenter);
}

// À takes two bytes in UTF-8, so shifting single bytes would garble the game name. Both encoded
// texts must give the same values, and each broken one must give an empty optional instead of a
// partly filled configuration.
TEST(StartupConfig, ShiftsCharactersRatherThanBytes) {
    for (const char* encoded :
         {"M2TCvWpiIF5xcSAgb2J0IGZrcSBfXmsgbG1iaw==", "LmnDgm9nJWN2diUldGd5JWtwdiVkY3AlcXJncCVvcXRn"}) {
        const auto config = Decode(encoded);
        ASSERT_TRUE(config);
        EXPECT_THAT((std::vector{config->gameName, config->attributionAppKey, config->mediationKey,
                                 config->rewardPlacementId, config->interstitialPlacementId,
                                 config->bannePlacementId, config->appopenPlacementId}),
                    ElementsAre("gÀme", "att", "", "rew", "int", "ban", "open"));
    }
    for (const char* broken : {"", "not base64", "MA==", "MWAiYSJiImMiZCJl", "AQJSUlJSUlI="}) {
        EXPECT_FALSE(Decode(broken)) << broken;
    }
}

using SdkCore = SdkTest;

TEST_F(SdkCore, AFirstLaunchReportsItsStartThenAttributionAndNeverLogsASecret) {
    // The capture has to exist before StartSdk, or the lines written during startup would escape
    // the check at the end.
    const LogCapture log;
    StartSdk();
    RunSeconds(4);

    const auto records = SentRecords(m_http);
    EXPECT_THAT(Column(records, "ev"),
                testing::UnorderedElementsAre("game_start", "heartbeat", "attr_on", "ad_load", "ad_load",
                                              "ad_load", "ad_load", "TavrosiSDKMore_open"));
    EXPECT_EQ(records.at(0).at("value"), R"({"version":"c-v16","debug":"False"})");
    // The session id joins the device id, the start time in seconds and a number of one or two
    // digits.
    EXPECT_THAT(records.at(0).at("sessionId"), testing::MatchesRegex(m_device.id + "_1894708800_[0-9]{1,2}"));
    EXPECT_EQ(SentRecords(m_http, "TavrosiSDKMore_open").at(0).at("value"),
              R"({"TavrosiSDKMore_sdk_version":"TavrosiSDKMorev3","open_times":"1"})");
    EXPECT_EQ(Prefs::GetString("SDK_ATTRINFO"),
              R"({"network":"Organic","campaign":"","adgroup":"","createive":"","fbInstallReferrer":""})");

    for (const std::string& secret : {m_device.id, Setting("rewardRulesKey"), std::string("local-mediation"),
                                      std::string("local-attribution")}) {
        EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr(secret))));
    }
}

TEST_F(SdkCore, AStoredAttributionIsReportedFirstAndOnceAndTheNewOneIsStored) {
    // The stored text has no campaign, so the report fills in "unknow". The new result, Organic,
    // replaces the stored text but is not reported in this launch, which leaves a single attr_on
    // record.
    Prefs::SetString("SDK_ATTRINFO", R"({"network":"Old"})");
    StartSdk();
    RunSeconds(4);

    EXPECT_EQ(SentRecords(m_http).at(0).at("ev"), "attr_on");
    EXPECT_THAT(Column(SentRecords(m_http, "attr_on"), "value"),
                ElementsAre(HasSubstr(R"("network":"Old","campaign":"unknow")")));
    EXPECT_THAT(Prefs::GetString("SDK_ATTRINFO"), HasSubstr("Organic"));
    for (const char* garbage : {"", "{", "[]", R"({"network":1})"})
        EXPECT_FALSE(AttributionInfo::FromJson(garbage));
}

TEST_F(SdkCore, SecondSdkObjectsDestroyThemselves) {
    StartSdk();
    const TavrosiSDK* core = TavrosiSDK::instance;
    // The extra objects are gone once frames have run, so handles are kept to ask about them. The
    // first core must remain the instance, and the count of opens stays at 1 because the second
    // rules object may not add to it.
    const Handle<TavrosiSDK> secondCore = NewNode().Add<TavrosiSDK>();
    const Handle<TavrosiSDKMoreSdk> secondRules = NewNode().Add<TavrosiSDKMoreSdk>();
    RunFrames();
    EXPECT_FALSE(secondCore || secondRules);
    EXPECT_EQ(TavrosiSDK::instance.Get(), core);
    EXPECT_EQ(Prefs::GetInt("DATAUPLOADMore_open_times"), 1);
}

struct SdkWithoutConfiguration : SdkTest {
    SdkWithoutConfiguration() : SdkTest(R"({"startupConfig": "?"})") {}
};

TEST_F(SdkWithoutConfiguration, SaysSoAndOpensTheRewardRulesWithoutAdsOrAttribution) {
    const LogCapture log;
    // Attribution is removed as well, so startup has to cope without it. Exactly one error is
    // expected, naming startupConfig, and the reward rules still open while no video ever loads.
    OutsideServices::attribution = nullptr;
    MergeAdsHandler::Initialize();
    RunSeconds(1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("startupConfig")));
    EXPECT_TRUE(TavrosiSDKMoreSdk::instance->IsOpen());
    EXPECT_FALSE(Ads().IsRewardBasedVideoLoaded());
    EXPECT_FALSE(Ads().ShowRewardBasedVideo(false, 1));
}

}  // namespace
}  // namespace vidovaro::test
