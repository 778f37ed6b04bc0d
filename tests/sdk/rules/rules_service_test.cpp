/*
 * Runs the reward rules against a fake HTTP layer, from the download of the configuration to the
 * redeeming of a balance. Tests queue replies for a path, start the SDK, let virtual time pass,
 * and then compare the answers collected in m_answers and m_heard, the requests sent and the
 * values stored. Replies have to be queued before the time runs in which they are fetched. The
 * balances and counters live in the preferences, so the later steps of a test see what the earlier
 * ones stored.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "sdk/bridge/game_hooks.h"
#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/rules_api.h"
#include "support/sdk_test.h"
#include "support/stalled_disk.h"

namespace vidovaro::test {
namespace {

namespace Api = TavrosiSDKMoreApi;
namespace Base = TavrosiSDKMoreBase;
using testing::ElementsAre;
using testing::Pair;

constexpr const char* kCache = "TavrosiSDKMore_config.dat";
// It has no returnType, so a start that uses it answers "pass".
constexpr const char* kEmptyConfig = R"({"data":{"mulit_currency":[]}})";

// Wrapped by `openssl enc -aes-128-ecb -a -A` with the key "sixteen-byte-key"; docs/services.md has the
// texts.
constexpr const char* kWrappedConfigRequest =
    "yBQNJHBboAae+N+BrAB0DnKDUgry58ZLvdHqKuhwOLdjR7SSPmT5cUkXMpERZpPH"
    "iQIzouGpuxhnxD+MtL/vD/xljhEbdsoQjlAnIdx7q0L7IYYcTpJUpEIBt5eRaHkF";
constexpr const char* kWrappedEmptyConfig = "LGx24MezNqQhvdGqaBm+MoPKFFBg0Ali8cAt1Qoh8Ro=";
constexpr const char* kWrappedAcceptance =
    "MHFFuQUBohgGx5Wy4aIXCCOgP9+XJrYTWE6OrtfOm8Towjmdx1KF62pQC9sdUiGByKppSfImZdsr5I8oCKlyiqSERHBJCE0tYpl+"
    "hpnr6GU=";

class RewardRules : public SdkTest {
protected:
    /// Local time is 11 hours ahead, so the tests start at 23:00.
    RewardRules() : SdkTest(R"({"rewardRulesKey": "sixteen-byte-key"})", 11 * 3600) {
        // The hook gets no configuration when the start-up gives up, which is recorded as
        // "failed".
        GameHooks::onRewardRulesAnswered = [this](const auto& config) {
            m_answers.push_back(config ? config->returnType : "failed");
        };
    }

    /// Asks for `value` pearls; the answer goes to m_heard.
    bool SendReview(double value) {
        return Api::SendReviewByItem({"Pearl", "small", value}, OnSuccess(), OnFail());
    }
    ReviewSuccessDelegate OnSuccess() {
        return [this](const std::string& id, std::int64_t time) {
            m_heard.push_back(Format("ok {0} {1}", id, time));
        };
    }
    ReviewFailDelegate OnFail() {
        return [this](std::int64_t code, const std::string& text) {
            m_heard.push_back(Format("{0} {1}", code, text));
        };
    }
    // Needs at least one submission before it, since back() on an empty list is undefined.
    std::string LastSubmission() const {
        return Base::AesDecryptorBase64(m_http.RequestsTo("/submitV2_1").back().body, Base::ServiceKey())
            .value();
    }
    /// Asks for the start-up once more, after it has ended; the answer goes to m_answers.
    void StartAgain() {
        // The answer comes through the callbacks given here, and its prefix tells it from one that
        // came through the hook.
        Api::Init(
            {}, [this](const auto& config) { m_answers.push_back("again " + config->returnType); },
            [this](const std::string& message) { m_answers.push_back("again " + message); });
        RunSeconds(1);
    }
    static std::string Stored(const std::string& name) { return Prefs::GetString("DATAUPLOADMore_" + name); }

    std::vector<std::string> m_answers;
    std::vector<std::string> m_heard;
};

// The cache is replaced off the game's thread, which starts with the rules while the disk is stalled.
TEST_F(RewardRules, DownloadsTheConfigurationInTheWireFormatAndReplacesTheCache) {
    // The old text is far longer than the 30 characters that replace it, so a write that did not
    // truncate the file would leave a visible tail.
    Base::SaveFile(kCache, std::string(500, 'x'));
    // The first save has to land before the disk is stalled, or it would be counted among the
    // writes below.
    ASSERT_TRUE(platform::WaitForFileWrites(platform::Store::kForever));
    m_http.Serve("/config", FakeHttp::Success(kWrappedEmptyConfig));
    StalledDisk disk;
    {
        const FileWriteHook stalled(disk.Hook());
        StartSdk();
        // The write is still held back at this point, so LoadFile must already answer with the
        // text that is waiting to be written.
        EXPECT_EQ(Base::LoadFile(kCache), kEmptyConfig);
        disk.LetGo();
        ASSERT_TRUE(platform::WaitForFileWrites(platform::Store::kForever));
    }
    EXPECT_EQ(disk.WritesByTheCaller(), 0);
    EXPECT_EQ(disk.OtherWrites(), 1);
    // Reads the file directly, because LoadFile gave the new text even before the write had
    // landed.
    std::ifstream file(m_device.DataFolder() + "/" + kCache);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), kEmptyConfig);

    const platform::HttpRequest request = m_http.RequestsTo("/config").at(0);
    EXPECT_EQ(request.body, kWrappedConfigRequest);
    EXPECT_THAT(request.headers, ElementsAre(Pair("Content-Type", "text/plain")));
    EXPECT_EQ(request.timeoutSeconds, 15);
    EXPECT_EQ(request.maxReplyBytes, 1024 * 1024);
    EXPECT_THAT(m_answers, ElementsAre("pass"));
    EXPECT_EQ(Base::LoadFile(kCache), kEmptyConfig);

    StartAgain();
    EXPECT_EQ(m_http.RequestsTo("/config").size(), 1) << "a second start does not download again";
    EXPECT_THAT(m_answers, ElementsAre("pass", "again pass"));
}

TEST_F(RewardRules, GivesUpAfterThreeAttemptsTenSecondsApartAndKeepsItsBalances) {
    Base::SaveFile(kCache, "damaged");
    // The three attempts fail in different ways: no reply, a configuration that is not wrapped,
    // and a wrapped object without data.
    m_http.Queue("/config", FakeHttp::Failure());
    m_http.Queue("/config", FakeHttp::Success(kEmptyConfig));
    m_http.Queue("/config", Wrapped("{}"));
    MergeAdsHandler::Initialize();
    // The checks fall at 9.9, 10.4, 19.9, 20.4 and 80.4 seconds, just before and after each retry,
    // and a minute later to show that no fourth attempt follows.
    for (const auto& [seconds, attempts] : {std::pair{9.9, 1u}, {0.5, 2u}, {9.5, 2u}, {0.5, 3u}, {60, 3u}}) {
        RunSeconds(seconds);
        EXPECT_EQ(m_http.RequestsTo("/config").size(), attempts);
    }
    EXPECT_THAT(m_answers, ElementsAre("failed"));
    EXPECT_EQ(Base::LoadFile(kCache), "damaged");
    StartAgain();
    EXPECT_THAT(m_answers, ElementsAre("failed", "again no configuration"));
    EXPECT_EQ(m_http.RequestsTo("/config").size(), 3u);

    // Balances work without a configuration; what depends on the rules is refused with a reason.
    Api::AddCashWithType(CoinRuleType::Fixed, "Pearl", 2);
    EXPECT_EQ(Api::GetCash("Pearl"), 2);
    EXPECT_EQ(Api::ShowCollectWithEvent("Pearl", "SpinPP").reason, "reward rules not loaded");
    EXPECT_EQ(Api::TavrosiSDKMoreItemByIndex("Pearl", 0), nullptr);
    EXPECT_FALSE(SendReview(1));
    EXPECT_THAT(m_heard, ElementsAre("-1 reward rules not loaded"));
}

TEST_F(RewardRules, TakesTheCacheAtTheFirstFailedAttempt) {
    Base::SaveFile(kCache, R"({"data":{"returnType":"cached","mulit_currency":[]}})");
    m_http.Queue("/config", FakeHttp::Success("<html>"));
    StartSdk();
    // Long enough for two more attempts, so the single request shows that a usable cache ends the
    // retries.
    RunSeconds(30);
    EXPECT_THAT(m_answers, ElementsAre("cached"));
    EXPECT_EQ(m_http.RequestsTo("/config").size(), 1);
}

TEST_F(RewardRules, AnAcceptedRequestTakesItsPriceOnce) {
    StartSdk();
    const auto quarter = CanShowResult::Success("Pearl", true, PickCondition::ad, CoinRuleType::Rand, 0.25);
    Api::CollectCash(quarter);
    // The same result can be collected twice, which brings the balance to 0.5.
    Api::CollectCash(quarter);
    EXPECT_FALSE(SendReview(0.6));
    m_http.Queue("/submitV2_1", FakeHttp::Success(kWrappedAcceptance));
    EXPECT_TRUE(SendReview(0.3));
    // The balance would cover 0.1 as well; it is the unanswered request for 0.3 that blocks it.
    EXPECT_FALSE(SendReview(0.1));
    RunSeconds(0.1);

    // The amount is the balance before the price is taken, as the price goes only when the service
    // accepts.
    EXPECT_EQ(LastSubmission(),
              R"({"gameId":"vidovaro","packageName":"game.vidovaro","system":"android",)"
              R"("deviceId":"0123456789abcdef0123456789abcdef",)"
              R"("cashInfo":{"amount":0.5,"itemName":"small","itemValue":0.3,"itemCurrency":"Pearl"},)"
              R"("achievement":{"DATAUPLOADMore_open_times":"1","DATAUPLOADMore_cash_amount_Pearl":"0.5",)"
              R"("DATAUPLOADMore_rand_cash_amount_Pearl":"0.5"}})");
    EXPECT_THAT(m_heard,
                ElementsAre("-1 the balance is too low", "-1 another request is pending", "ok a 1894708800"));
    // The price of 0.3 is taken from the total and from the random part, leaving 0.2 in both.
    EXPECT_EQ(Stored("cash_amount_Pearl") + " " + Stored("rand_cash_amount_Pearl"), "0.2 0.2");

    Api::AddCashWithType(CoinRuleType::Fixed, "Pearl", 1);
    EXPECT_TRUE(Api::SendReviewWithAllAmount("Pearl", OnSuccess(), OnFail()));
    RunSeconds(0.1);
    EXPECT_THAT(LastSubmission(),
                testing::HasSubstr(R"({"amount":1.2,"itemName":"AllAmount","itemValue":1.2,)"));
    // The total was 1.2 but its random part only 0.2. Taking the whole amount must stop that part
    // at 0 instead of driving it to -1.
    EXPECT_EQ(Stored("cash_amount_Pearl") + " " + Stored("rand_cash_amount_Pearl"), "0 0");
    EXPECT_EQ(Stored("review_ids"), ",a,1894708800-1");
    EXPECT_EQ(Stored("all_keys"),
              "DATAUPLOADMore_open_times#1,DATAUPLOADMore_cash_amount_Pearl#4,"
              "DATAUPLOADMore_rand_cash_amount_Pearl#4,DATAUPLOADMore_review_ids#2,");
}

TEST_F(RewardRules, ARequestThatIsNotAcceptedIsSentOnceAndChangesNothing) {
    StartSdk();
    Api::AddCashWithType(CoinRuleType::Rand, "Pearl", 5);
    const TextMap before = TavrosiSDKMoreAchievementManager::GetAllAchievement();
    const char* unreadable = "-1 the reply cannot be read";
    // The last case says it is accepted and carries an id, yet it is incomplete and must not cost
    // the player anything.
    const std::pair<platform::HttpResponse, const char*> cases[] = {
        {Wrapped(R"({"isSuccess":false,"msg":"later"})"), "-1 review is not pass right now.later"},
        {FakeHttp::Failure(502, "bad gateway"), "502 bad gateway"},
        {FakeHttp::Success("<html>"), unreadable},
        {Wrapped("[]"), unreadable},
        {Wrapped(R"({"isSuccess":"true"})"), unreadable},
        {Wrapped(R"({"isSuccess":true,"data":{"reviewId":"a"}})"), unreadable}};
    for (const auto& [reply, heard] : cases) {
        m_heard.clear();
        m_http.Queue("/submitV2_1", reply);
        // A request is accepted again after each failure, so a failed one must not stay pending.
        EXPECT_TRUE(SendReview(1));
        // Twenty seconds would leave room for a retry at the pace of the configuration download;
        // the count after the loop shows that none is made.
        RunSeconds(20);
        EXPECT_THAT(m_heard, ElementsAre(heard));
    }
    EXPECT_EQ(m_http.RequestsTo("/submitV2_1").size(), std::size(cases));
    EXPECT_EQ(TavrosiSDKMoreAchievementManager::GetAllAchievement(), before);
}

TEST_F(RewardRules, ARequestForNothingIsNotSentAndIsAnsweredOnce) {
    StartSdk();
    // The first request meets an empty balance. NaN needs its own case because every ordered
    // comparison with it is false, so a plain test for zero or less would let it pass.
    const std::function<bool()> requests[] = {
        [this] { return Api::SendReviewWithAllAmount("Pearl", OnSuccess(), OnFail()); },
        [this] { return SendReview(0); }, [this] { return SendReview(-1); },
        [this] { return SendReview(std::nan("")); }};
    for (const auto& request : requests) {
        m_heard.clear();
        EXPECT_FALSE(request());
        RunSeconds(1);
        EXPECT_THAT(m_heard, ElementsAre("-1 there is nothing to redeem"));
    }
    EXPECT_TRUE(m_http.RequestsTo("/submitV2_1").empty());
    EXPECT_EQ(Api::GetCash("Pearl"), 0);
}

TEST_F(RewardRules, CountsEachLocalDayOfTheServicesClockOnce) {
    // With the offset of 11 hours the first stamp is 23:00 local time and the second 23:59:59 on
    // the same day. The last is midnight, which begins the second day. A text, or a number too
    // large for a date, must not add a day.
    const std::pair<const char*, int> launches[] = {{R"({"timestamp":1894708800999})", 1},
                                                    {R"({"timestamp":1894712399000})", 1},
                                                    {R"({"timestamp":"soon"})", 1},
                                                    {R"({"timestamp":9223372036854775807})", 1},
                                                    {R"({"timestamp":1894712400000})", 2}};
    for (const auto& [reply, days] : launches) {
        m_http.Queue("/timestamp", FakeHttp::Success(reply));
        Node& sdk = NewNode().Add<TavrosiSDKMoreSdk>().Owner();
        RunFrames();
        EXPECT_EQ(Api::GetDayActive(), days) << reply;
        sdk.Destroy();
        RunFrames();
    }
    EXPECT_EQ(Stored("last_date"), "2030-01-16");
    // Every launch counts as an opening, whatever the service answered about the time.
    EXPECT_EQ(Prefs::GetInt("DATAUPLOADMore_open_times"), std::ssize(launches));
}

TEST_F(RewardRules, DamagedStoredValuesGiveUsableBalancesAndLeakNothing) {
    // Unreadable, NaN and negative balances count as 0, so a credit of 1 gives 1. The huge one is
    // cut to 1e9. The NaN credit that follows must change nothing, as it would otherwise spoil the
    // sum for good.
    const std::pair<const char*, double> cases[] = {{"junk", 1}, {"nan", 1}, {"-5", 1}, {"1e308", 1e9}};
    for (const auto& [text, afterCredit] : cases) {
        Prefs::SetString("DATAUPLOADMore_cash_amount_Pearl", text);
        Api::AddCashWithType(CoinRuleType::Fixed, "Pearl", 1);
        Api::AddCashWithType(CoinRuleType::Fixed, "Pearl", std::nan(""));
        EXPECT_EQ(Api::GetCash("Pearl"), afterCredit) << text;
    }
    // One more would overflow the counter, so it has to stay at 2147483647.
    Prefs::SetInt("DATAUPLOADMore_show_ad_number", INT_MAX);
    // This overwrites the list of stored keys with broken entries and a foreign key. None of them
    // may reach the achievements; only the counter raised afterwards is reported.
    Prefs::SetString("DATAUPLOADMore_all_keys", "#,,SDK_ATTRINFO#2,DATAUPLOADMore_x#9,junk,");
    Api::IncShowAdNumber();
    EXPECT_THAT(TavrosiSDKMoreAchievementManager::GetAllAchievement(),
                ElementsAre(Pair("DATAUPLOADMore_show_ad_number", "2147483647")));
}

TEST_F(RewardRules, TheStandInsRefuseMalformedRequests) {
    const auto wrapped = [](const char* json) {
        return services::LocalServer::Request{{}, Wrapped(json).body};
    };
    EXPECT_EQ(m_rules.Config({{}, kWrappedConfigRequest}).status, 200);
    EXPECT_EQ(m_rules.Config({{}, R"({"gameId":"plain"})"}).status, 400);
    EXPECT_EQ(m_rules.Submit(wrapped(R"({"cashInfo":{"amount":"1","itemValue":1}})")).status, 400);
    // An amount of 1 does not cover a price of 2. The request is well formed, so the refusal comes
    // as a wrapped answer and not as status 400.
    const auto uncovered = m_rules.Submit(wrapped(R"({"cashInfo":{"amount":1,"itemValue":2}})"));
    EXPECT_THAT(Base::AesDecryptorBase64(uncovered.body, Base::ServiceKey()).value(),
                testing::StartsWith(R"({"isSuccess":false)"));

    // The body is exactly 15 bytes long, and the declared size must match it. The header names are
    // written in different cases on purpose of the lookup, which has to ignore case.
    for (const auto& [size, status] : {std::pair{"15", 200}, {"14", 400}}) {
        const platform::HttpHeaders headers = {{"X-Log-ApiVersion", "0.6.0"}, {"x-log-bodyrawsize", size}};
        EXPECT_EQ(services::TrackLogs({headers, R"({"__logs__":[]})"}).status, status);
    }
}

}  // namespace
}  // namespace vidovaro::test
