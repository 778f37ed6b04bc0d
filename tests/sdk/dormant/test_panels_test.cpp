/*
 * Drives the two demo panels through the overlay: it taps buttons by their label and reads the
 * outcome from the log text that the panel draws. The checks compare the start of that text, where
 * the newest entry stands. Steps within a test build on one another, since balances, videos and
 * the item index carry over, so their order matters.
 */
#include <gmock/gmock.h>

#include "engine/core/prefs.h"
#include "engine/core/screen.h"
#include "engine/graphics/overlay.h"
#include "sdk/dormant/rules_demo.h"
#include "sdk/dormant/sdk_demo.h"
#include "sdk/rules/rules_api.h"
#include "sdk/sent_logs.h"
#include "support/sdk_test.h"

namespace vidovaro::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class TestPanels : public SdkTest {
protected:
    /// Drags the list to its top and then down until the button is in view, and taps it.
    void Press(const std::string& label) {
        RunFrames();
        for (int drag = 0; drag < 30; ++drag) {
            for (const Overlay::Item& item : Overlay::Items()) {
                // An item can be listed while its center is scrolled out of its clip; it is passed
                // over until a drag brings it into view.
                if (item.text != label || !item.clip.Contains(item.rect.Center())) continue;
                Tap(Screen::ToWorld(item.rect.Center()));
                return RunSeconds(0.3);
            }
            Drag(drag < 8 ? -500 : 500);
        }
        // FAIL returns from this helper only; the calling test goes on with its next line.
        FAIL() << "no button " << label;
    }

    void Drag(float up) {
        PointerDown({300, -400});
        PointerMove({300, -400 + up});
        PointerUp({300, -400 + up});
    }

    // Recognizes the log by its closing line of stars and gives an empty text when no item has
    // one.
    static std::string ShownLog() {
        const auto& items = Overlay::Items();
        const auto log =
            std::ranges::find_if(items, [](const auto& item) { return item.text.ends_with("*\n"); });
        return log == items.end() ? "" : log->text;
    }
};

TEST_F(TestPanels, TheCorePanelStartsTheSdkAndPlaysAVideo) {
    auto& panel = NewNode().Add<TavrosiSDKDemo>();
    Press("hasReward");
    EXPECT_THAT(ShownLog(), StartsWith("call hasRewardedVideo False\n*************\n"));
    Press("Init");
    EXPECT_THAT(ShownLog(), StartsWith(R"(get Attribution  {"network":"Organic")"));
    Press("showRewardVideoAd");
    EXPECT_THAT(ShownLog(), StartsWith("reward video start"));
    CloseVideo();
    EXPECT_THAT(ShownLog(), StartsWith("reward video close \n*************\nreward video on reward"));
    Press("testLog");
    RunSeconds(6);
    EXPECT_EQ(SentRecords(m_http, "test_event").at(0).at("value"),
              R"({"paramA":"valueA","paramB":"valueB"})");

    for (int line = 0; line < 30; ++line) panel.AddLog("filler");
    Press("showRewardVideoAd");
    EXPECT_THAT(ShownLog(), testing::Not(HasSubstr("testLog")));
    // The panel goes while its video is still playing, so closing the video must not put anything
    // back on the overlay.
    panel.Owner().Destroy();
    CloseVideo();
    EXPECT_TRUE(Overlay::Items().empty());
}

TEST_F(TestPanels, TheRulesPanelCollectsByPickConditionAndRedeems) {
    // The bracket 0,10,10 has equal ends, so a full reward is exactly 10 coins.
    m_http.Serve("/config", Wrapped(R"({"data":{"mulit_currency":[{"currency":"coin","is_float":"0",
        "item_configs":[{"item_name":"small","value":"20","item_conditions":[]}],
        "pop_rules":[{"name":"event_with_rate","param":"100","pick_condition":"ad","event":"showad"},
                     {"name":"event_with_rate","param":"100","pick_condition":"double","event":"doublead"}],
        "cash_rule":{"name":"cost_total","params":[{"param":"0,10,10"}]}}]}})"));
    NewNode().Add<TavrosiSDKMoreDemo>();
    // The balance is 10 after the watched showad, 15 after half a reward for the ignored double,
    // and 25 after doublead. The item costs 20, so the first review fails at 15 and the second
    // leaves 5.
    const std::pair<const char*, const char*> steps[] = {
        {"start TavrosiSDKMore", "init the vokt success"},
        {"send freepp and watch", "fail to pop.reason is:not found this event pop manager"},
        {"send showad and ignore", "don't watch ad and miss the cash 10"},
        {"send showad and watch", "call add cash 10"},
        {"send shodoublead and ignore", "call add cash 5"},
        {"SendReviewByItem", "review fail-1 "},
        {"send doublead and watch", "call add cash 10"},
        {"showAllItem", "item 0 small 20 coin"},
        {"SendReviewByItem", "review success "},
        {"show cash", "coin 5\n"},
        {"incItemIndex", "set itemId 1"},
        {"show item detail", "no such item"}};
    for (const auto& [button, line] : steps) {
        Press(button);
        EXPECT_THAT(ShownLog(), StartsWith(line)) << button;
    }
    Press("clear");
    EXPECT_TRUE(m_store.Keys().empty());
}

}  // namespace
}  // namespace vidovaro::test
