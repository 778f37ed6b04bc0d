#include "sdk/rules/rules_api.h"

#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/rules_base.h"
#include "sdk/rules/rules_sdk.h"
#include "sdk/rules/wire_format.h"

namespace vidovaro::TavrosiSDKMoreApi {
namespace {

namespace Achievements = TavrosiSDKMoreAchievementManager;

constexpr const char* kNotLoaded = "reward rules not loaded";

// The callbacks of the latest request for the service's time.
GetTimestampSuccess gts;
GetTimestampFail gtf;

TavrosiSDKMoreSdk* OpenSdk() {
    TavrosiSDKMoreSdk* sdk = TavrosiSDKMoreSdk::instance;
    return sdk && sdk->IsOpen() ? sdk : nullptr;
}

void FailCall(std::int64_t code, const std::string& message) {
    if (const GetTimestampFail fail = gtf) fail(code, message);
}

void SuccessCall(const std::string& reply) {
    const auto seconds = RulesWireFormat::ParseTimestampReply(reply);
    if (!seconds) return FailCall(-1, RulesWireFormat::kUnreadableReply);
    if (const GetTimestampSuccess success = gts) success(*seconds);
}

}  // namespace

void Init(InitInfo info, OpenTavrosiSDKMoreSuccess success, OpenTavrosiSDKMoreFail fail) {
    TavrosiSDKMoreSdk::Init(std::move(info), std::move(success), std::move(fail));
}

CanShowResult ShowCollectWithEvent(std::string_view currency, std::string_view eventName) {
    TavrosiSDKMoreSdk* sdk = OpenSdk();
    return sdk ? sdk->PopManager().CanShow(currency, eventName) : CanShowResult::Fail(kNotLoaded);
}

void CollectCash(const CanShowResult& result) {
    Achievements::AddCash(result);
}

void AddCashWithType(CoinRuleType type, std::string_view currency, double value) {
    Achievements::AddCashWithType(type, currency, value);
}

double GetCash(std::string_view currency) {
    return Achievements::GetCash(currency);
}

const std::vector<TavrosiSDKMoreItem>* GetAllItems(std::string_view currency) {
    const TavrosiSDKMoreSdk* sdk = OpenSdk();
    return sdk ? sdk->Config().GetAllItems(currency) : nullptr;
}

const TavrosiSDKMoreItem* TavrosiSDKMoreItemByIndex(std::string_view currency, int index) {
    const auto* items = GetAllItems(currency);
    if (!items || index < 0 || index >= std::ssize(*items)) return nullptr;
    return &(*items)[static_cast<std::size_t>(index)];
}

std::optional<std::vector<std::string>> GetAllCurrency() {
    const TavrosiSDKMoreSdk* sdk = OpenSdk();
    return sdk ? std::optional(sdk->Config().GetAllCurrency()) : std::nullopt;
}

bool SendReviewByItem(const TavrosiSDKMoreItem& item, ReviewSuccessDelegate success,
                      ReviewFailDelegate fail) {
    if (TavrosiSDKMoreSdk* sdk = OpenSdk())
        return sdk->CallbackManager().SendReviewByItem(item, std::move(success), std::move(fail));
    if (fail) fail(-1, kNotLoaded);
    return false;
}

bool SendReviewWithAllAmount(std::string_view currency, ReviewSuccessDelegate success,
                             ReviewFailDelegate fail) {
    const TavrosiSDKMoreItem all{
        .currency = std::string(currency), .name = "AllAmount", .value = GetCash(currency)};
    return SendReviewByItem(all, std::move(success), std::move(fail));
}

int GetDayActive() {
    return Achievements::GetActiveDay();
}

void SetLevel(int level) {
    Achievements::SetLevel(level);
}

int GetLevel() {
    return Achievements::GetLevel();
}

void SetTollgate(int level) {
    Achievements::SetTollgate(level);
}

int GetTollgate() {
    return Achievements::GetTollgate();
}

void IncShowAdNumber() {
    Achievements::IncShowAdNumber();
}

int GetShowAdNumber() {
    return Achievements::GetShowAdNumber();
}

void GetTimestampFromNetwork(Component& host, GetTimestampSuccess success, GetTimestampFail fail) {
    gts = std::move(success);
    gtf = std::move(fail);
    TavrosiSDKMoreBase::HttpGET(host, TavrosiSDKMoreBase::ServiceAddress(RulesWireFormat::kTimePath),
                                SuccessCall, FailCall);
}

}  // namespace vidovaro::TavrosiSDKMoreApi
