/*
 * Holds the configuration of the reward rules and routes balances and credits to the store of the
 * current wallet. The normal wallet is kept by the SDK and mirrored into TavrosiDumbrelUserData;
 * the other wallets live there directly. Balances and targets depend on IsPPEnabled, whereas
 * queries and credits need only a configuration. OnRewardRulesAnswered has to run before any of
 * them gives more than a fallback.
 */
#include "prizes/rules/pp_card_handler.h"

#include "framework/localisation/localizer.h"
#include "framework/localisation/localizer_image.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/redeem/video_deadlines.h"
#include "prizes/rules/hundredths.h"
#include "prizes/rules/payment_method.h"
#include "prizes/rules/pending_cash.h"
#include "sdk/bridge/game_hooks.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro::TavrosiPPCardHandler {
namespace {

std::shared_ptr<const TavrosiSDKMoreConfig> cashoutConfig;

// Other wallets are skipped because GetCash already reads them from the place this would write to.
// With the switch off, the value copied is GetCash's fallback of 0.
void Mirror(std::string_view currency) {
    if (IsNormalWallet()) TavrosiDumbrelUserData::SetCarats(currency, GetCash(currency));
}

}  // namespace

void Connect() {
    GameHooks::onRewardRulesAnswered = OnRewardRulesAnswered;
    // Passes a function rather than a value, so a country selected later is seen at the next call.
    CountryImage::SetCountrySource([] { return PaymentMethodHandler::I().Method()._country; });
}

void OnRewardRulesAnswered(std::shared_ptr<const TavrosiSDKMoreConfig> config) {
    // Stored before anything else, since the balances, payers and refunds below all read it.
    // IsInitialized is set for a null answer too: it tells that the wait is over, not that prizes
    // are on.
    cashoutConfig = std::move(config);
    IsInitialized = true;
    if (!cashoutConfig) return;
    PaymentMethodHandler::I().SetCountry(
        theTavrosiLocalizer::NameOf(theTavrosiLocalizer::GetCurrCountryCode()));
    UpdateAllCash();
    RegisterCashPayers();
    // What the stages that count videos reached or missed while the game was closed; a refund needs the
    // configuration.
    VideoDeadlines::DecideAll();
}

const TavrosiSDKMoreConfig* GetConfig() {
    return cashoutConfig.get();
}

bool IsPPEnabled() {
    // A configuration with another return type turns prizes off, yet HaveFxConfig stays true.
    return cashoutConfig && cashoutConfig->returnType == TavrosiSDKMoreConfig::kPass;
}

float GetCash(std::string_view currency, float fallback) {
    if (!IsPPEnabled()) return fallback;
    if (!IsNormalWallet()) return TavrosiDumbrelUserData::GetCarats(currency);
    // Rounded down, so that a balance of 10.996 reads 10.99 and not 11.
    return static_cast<float>(FloorToHundredths(TavrosiSDKMoreApi::GetCash(currency)));
}

float GetTargetAmount(std::string_view currency, int index, float fallback) {
    const auto* item =
        IsPPEnabled() ? TavrosiSDKMoreApi::TavrosiSDKMoreItemByIndex(currency, index) : nullptr;
    return item ? static_cast<float>(item->value) : fallback;
}

float GetRemainingByCurrency(std::string_view currency) {
    // With a balance of 7.5 and a first item at 10 this is 2.5. Without an item the target is 0
    // and the result is minus the balance.
    return GetTargetAmount(currency, 0) - GetCash(currency);
}

float GetRemainingPercentageByCurrency(std::string_view currency) {
    const float target = GetTargetAmount(currency, 0);
    // Not clamped: 12 of 10 gives 1.2. The test also avoids a division by zero.
    return target > 0 ? GetCash(currency) / target : 1;
}

void UpdateAllCash() {
    for (const Currency currency : kWalletCurrencies) Mirror(NameOf(currency));
}

std::optional<CanShowResult> ShowCollectWithEvent(std::string_view currency, std::string_view eventName) {
    if (!HaveFxConfig()) return std::nullopt;
    return TavrosiSDKMoreApi::ShowCollectWithEvent(currency, eventName);
}

std::optional<CanShowResult> GetCanShowResult(std::string_view currency, std::string_view eventName,
                                              float cashValue) {
    // Asked even though its verdict is overwritten, because the query counts toward the event's
    // interval; the fields not set below keep the answer's values.
    auto answer = ShowCollectWithEvent(currency, eventName);
    if (!answer) return std::nullopt;
    answer->currency = currency;  // A refusal names none.
    answer->canShow = true;
    answer->value = cashValue;
    return answer;
}

float GetValueWithEvent(std::string_view currency, std::string_view eventName) {
    const auto answer = ShowCollectWithEvent(currency, eventName);
    // A refusal and a missing configuration both give 0, so callers cannot tell them apart.
    return answer && answer->canShow ? static_cast<float>(answer->value) : 0;
}

void CollectCash(const CanShowResult& result) {
    if (!HaveFxConfig()) return;
    if (IsNormalWallet()) {
        CanShowResult rounded = result;
        // The SDK is credited in whole hundredths, 0.126 as 0.13. The other wallets get the amount
        // unrounded.
        rounded.value = RoundToHundredths(result.value);
        TavrosiSDKMoreApi::CollectCash(rounded);
    } else {
        TavrosiDumbrelUserData::AddCarats(result.currency, static_cast<float>(result.value));
    }
    // Must follow the credit, as it reads the balance back.
    Mirror(result.currency);
}

void CollectCash(std::string_view currency, std::string_view eventName, float cashValue) {
    if (const auto grant = GetCanShowResult(currency, eventName, cashValue)) CollectCash(*grant);
}

}  // namespace vidovaro::TavrosiPPCardHandler
