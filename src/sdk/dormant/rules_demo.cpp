/*
 * Turns button presses into calls on the reward-rules API and shows the outcomes, nearly all of
 * them in the panel's log. m_currency and m_itemId are the shared selection: some buttons change
 * them, and the review, cash and pop tests read from them. The start button runs a routine that
 * brings up the core first and the rules SDK after it. Results that arrive later come back through
 * Logger, which holds a handle to the panel and not a bare pointer.
 */
#include "sdk/dormant/rules_demo.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "sdk/core/sdk.h"
#include "sdk/core/text_fields.h"
#include "sdk/mediation/adapter.h"
#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/rules_api.h"
#include "sdk/rules/rules_sdk.h"

namespace vidovaro {
namespace {

namespace Api = TavrosiSDKMoreApi;

constexpr int kItemCount = 3;

std::string Describe(const TavrosiSDKMoreItem& item) {
    return Format("{0} {1} {2}", item.name, item.value, item.currency);
}

}  // namespace

void TavrosiSDKMoreDemo::InnerStart() {
    AddButtion("start TavrosiSDKMore", [this] { StartRoutine(StartSdk()); });
    AddButtion("to coin", [this] { SetCurrency("coin"); });
    AddButtion("to diamond", [this] { SetCurrency("diamond"); });
    AddPopButtons();
    AddItemButtons();
    AddStoreButtons();
    // This test uses its own fixed currency and event, whatever is selected, and writes to the
    // engine's log only.
    AddButtion("test", [] {
        const CanShowResult result = Api::ShowCollectWithEvent("Coin", "TaskCo1");
        platform::Log(Format("{0} {1}", BoolText(result.canShow), result.reason));
    });
}

// The flag stands in for watching the ad and only picks the path through TestPop.
void TavrosiSDKMoreDemo::AddPopButtons() {
    AddButtion("send freepp and watch", [this] { TestPop("freepp", true); });
    AddButtion("send freepp and ignore", [this] { TestPop("freepp", false); });
    AddButtion("send showad and watch", [this] { TestPop("showad", true); });
    AddButtion("send showad and ignore", [this] { TestPop("showad", false); });
    AddButtion("send doublead and watch", [this] { TestPop("doublead", true); });
    AddButtion("send shodoublead and ignore", [this] { TestPop("doublead", false); });
}

void TavrosiSDKMoreDemo::AddItemButtons() {
    AddButtion("showAllItem", [this] { ShowAllItems(); });
    AddButtion("incItemIndex", [this] {
        // Goes 0, 1, 2 and back to 0, whether or not the chosen currency has an item there;
        // CurrentItem deals with a gap.
        m_itemId = (m_itemId + 1) % kItemCount;
        GuiLog(Format("set itemId {0}", m_itemId));
    });
    AddButtion("SendReviewByItem", [this] {
        GuiLog(Format("review item {0} {1}", m_itemId, m_currency));
        if (const auto* item = CurrentItem()) Api::SendReviewByItem(*item, OnReviewSuccess(), OnReviewFail());
    });
    AddButtion("SendReviewWithAllAmount", [this] {
        GuiLog("review " + m_currency);
        Api::SendReviewWithAllAmount(m_currency, OnReviewSuccess(), OnReviewFail());
    });
    AddButtion("show item detail", [this] {
        if (const auto* item = CurrentItem()) GuiLog(Describe(*item));
    });
}

void TavrosiSDKMoreDemo::AddStoreButtons() {
    AddButtion("show cash", [this] { GuiLog(Format("{0} {1}", m_currency, Api::GetCash(m_currency))); });
    AddButtion("show all", [this] { ShowAllValues(); });
    AddButtion("clean", [this] { TavrosiSDKMoreAchievementManager::ClearCash(m_currency); });
    AddButtion("clear", Prefs::EraseAll);
}

Routine TavrosiSDKMoreDemo::StartSdk() {
    GuiLog("StartSDK");
    TavrosiSDKAd::Instance().SetTavrosiSDKRewardedVideoListener(nullptr);
    // Made under the persistent scene on the first press only; later presses reuse the instance.
    if (!TavrosiSDKMoreSdk::instance)
        Scenes::Persistent().AddChild("TavrosiSDKMoreSdk").Add<TavrosiSDKMoreSdk>();
    // GetStaticInfo is read only after HasInit turns true. Until then the routine yields every
    // frame, so the game keeps running while it waits.
    StartSdkCore();
    while (!TavrosiSDK::instance->HasInit()) co_await NextFrame();

    GuiLog("StartTavrosiSDKMoreInCallback");
    Api::Init(
        InitInfo(TavrosiSDK::instance->GetStaticInfo()),
        [log = Logger()](const auto& /*config*/) { log("init the vokt success"); },
        [log = Logger()](const std::string& /*message*/) { log("init the vokt fail"); });
}

void TavrosiSDKMoreDemo::SetCurrency(std::string currency) {
    m_currency = std::move(currency);
    GuiLog("set to " + m_currency);
}

// With a value of 50, the ad condition collects 50 when watched and nothing when ignored, while
// doubleRule collects 100 when watched and 50 when ignored. Any other condition collects 50
// whatever watch is.
void TavrosiSDKMoreDemo::TestPop(const char* eventName, bool watch) {
    CanShowResult result = Api::ShowCollectWithEvent(m_currency, eventName);
    if (!result.canShow) return GuiLog("fail to pop.reason is:" + result.reason);
    if (result.pickCondition == PickCondition::ad && !watch) {
        return GuiLog(Format("don't watch ad and miss the cash {0}", result.value));
    }
    // Doubled in result itself, so that CollectCash and the log line below get the same figure.
    if (result.pickCondition == PickCondition::doubleRule && watch) result.value *= 2;
    Api::CollectCash(result);
    GuiLog(Format("call add cash {0}", result.value));
}

void TavrosiSDKMoreDemo::ShowAllItems() {
    // The number of items is not asked for: the first index without one gives null and ends the
    // loop.
    for (int index = 0; const auto* item = Api::TavrosiSDKMoreItemByIndex(m_currency, index); ++index) {
        GuiLog(Format("item {0} {1}", index, Describe(*item)));
    }
}

void TavrosiSDKMoreDemo::ShowAllValues() {
    // All values go into one entry, so they count once against the log's limit of 30.
    std::string lines;
    for (const auto& [name, value] : TavrosiSDKMoreAchievementManager::GetAllAchievement()) {
        lines += Format("{0} {1}\n", name, value);
    }
    GuiLog(lines);
}

// Null means that m_currency has no item at m_itemId. Callers then just skip their action, as the
// log already says why.
const TavrosiSDKMoreItem* TavrosiSDKMoreDemo::CurrentItem() {
    const TavrosiSDKMoreItem* item = Api::TavrosiSDKMoreItemByIndex(m_currency, m_itemId);
    if (!item) GuiLog("no such item");
    return item;
}

// The handle is tested on each call, not when the function is made, so a late callback does
// nothing once the panel is gone.
std::function<void(std::string)> TavrosiSDKMoreDemo::Logger() {
    return [self = Handle<TavrosiSDKMoreDemo>(this)](std::string line) {
        if (self) self->GuiLog(std::move(line));
    };
}

// Captures the logger and not this, which lets the delegate outlive the panel.
ReviewSuccessDelegate TavrosiSDKMoreDemo::OnReviewSuccess() {
    return [log = Logger()](const std::string& reviewId, std::int64_t timestamp) {
        log(Format("review success {0} {1}", reviewId, timestamp));
    };
}

ReviewFailDelegate TavrosiSDKMoreDemo::OnReviewFail() {
    return [log = Logger()](std::int64_t code, const std::string& message) {
        log(Format("review fail{0} {1}", code, message));
    };
}

}  // namespace vidovaro
