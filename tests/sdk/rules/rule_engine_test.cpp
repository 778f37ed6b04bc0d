/*
 * Checks the reward rules from the text of a configuration to the decision whether an event pays
 * and how much. The reader tests edit one valid reply in a single place and look at what is still
 * accepted. The engine tests build a manager from one or two rules, query it for an event, and
 * steer the result through the stored balance and the virtual clock. The last engine test runs the
 * bundled rules over a range of balances, and the conversions are checked against exact texts.
 */
#include <gmock/gmock.h>

#include "engine/core/prefs.h"
#include "platform/resources.h"
#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/config_parser.h"
#include "sdk/rules/pop_manager.h"
#include "sdk/rules/rules_base.h"
#include "support/engine_test.h"

namespace vidovaro::test {
namespace {

namespace Achievements = TavrosiSDKMoreAchievementManager;
using testing::ElementsAre;
using testing::StartsWith;

const std::string kReply =
    R"({"data":{"returnType":"pass","mulit_currency":[{"currency":"Pearl","is_float":"1",
    "item_configs":[{"item_name":"small","value":"1.5",
                     "item_conditions":[{"name":"show_ad_number","param":"2","op":"less"}]}],
    "pop_rules":[{"name":"event_with_rate","pick_condition":"double","param":"100","event":"Spin"}],
    "cash_rule":{"name":"cost_total","params":[{"param":"0,1,2"}]}}]}})";

// Replaces only the first occurrence of `from`, in a copy of the reply. The text must occur there:
// otherwise find gives npos and replace throws std::out_of_range.
std::optional<TavrosiSDKMoreConfig> ParseWith(std::string_view from, std::string_view to) {
    return TavrosiSDKMoreConfig::Parse(std::string(kReply).replace(kReply.find(from), from.size(), to));
}

TEST(ConfigReader, ReadsEveryMemberAndTheOptionalForms) {
    const CurrencyConfig pearl = TavrosiSDKMoreConfig::Parse(kReply).value().currencyMap.at("Pearl");
    EXPECT_TRUE(pearl.isFloat);
    EXPECT_EQ(pearl.items.at(0).currency, "Pearl");
    EXPECT_EQ(pearl.items.at(0).value, 1.5);
    EXPECT_EQ(pearl.items.at(0).GetConditionValue("show_ad_number"), 2);
    EXPECT_EQ(pearl.popRules.at(0).pickCondition, PickCondition::doubleRule);
    EXPECT_THAT(pearl.cashRule.rules, ElementsAre("0,1,2"));

    // A missing returnType falls back to "pass", while an explicit null reads as an empty text.
    EXPECT_EQ(ParseWith(R"("returnType":"pass",)", "").value().returnType, "pass");
    EXPECT_EQ(ParseWith(R"("pass")", "null").value().returnType, "");
    // Only the text "1" is shown to switch fractions on; "true" is accepted by the reader but
    // counts as false.
    EXPECT_FALSE(ParseWith(R"("1")", R"("true")").value().currencyMap.at("Pearl").isFloat);
    EXPECT_EQ(ParseWith(R"("double")", "null").value().currencyMap.at("Pearl").popRules.at(0).pickCondition,
              PickCondition::ad);
    // The edit closes the first currency and appends a second one of the same name without items.
    // The later entry wins, so the item of the first is gone.
    const auto duplicate =
        ParseWith("}}]}}", R"(}},{"currency":"Pearl","is_float":"0","item_configs":[],"pop_rules":[],
                                                    "cash_rule":{"name":"","params":[]}}]}})");
    EXPECT_TRUE(duplicate.value().GetAllItems("Pearl")->empty());
}

TEST(ConfigReader, OneBadMemberMakesTheReplyUnusable) {
    // Each pair breaks one rule: names must be present, texts must not turn into numbers or
    // booleans, and a price must be finite and above zero. The parameter must be a whole number,
    // and 99999999999 does not fit in 32 bits. Leaving out pick_condition is refused, although
    // null is accepted for it.
    const std::pair<const char*, const char*> edits[] = {
        {"data", "date"},
        {R"("1")", "1"},
        {R"("pass")", "true"},
        {"1.5", "1,5"},
        {"1.5", "inf"},
        {"1.5", "nan"},
        {"1.5", "1e999"},
        {"1.5", "0"},
        {"1.5", "-2"},
        {R"("2")", R"("2.0")"},
        {R"("2")", R"("99999999999")"},
        {R"("op")", R"("po")"},
        {"pick_condition", "pick"},
        {R"("Spin")", "null"},
        {R"([{"param":"0,1,2"}])", R"({"a":{"param":"0,1,2"}})"},
        {"}}]}}", "}}]}"}};
    for (const auto& [from, to] : edits) EXPECT_FALSE(ParseWith(from, to)) << from << " -> " << to;

    // A reader that recursed once for each of the 200,000 open brackets could exhaust the stack,
    // so this text has to be refused, not merely survived.
    const std::string deep = R"({"data":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& text : {std::string(), std::string("[]"), std::string("\xff"), deep}) {
        EXPECT_FALSE(TavrosiSDKMoreConfig::Parse(text));
    }
}

class RuleEngine : public EngineTest {
protected:
    // An empty `fixed` also empties the name of the value rule, so the amount is then drawn from
    // the bracket of the cash rule.
    static PopRule Rule(const char* word, const char* param, const char* fixed = "0.25",
                        PickCondition pick = PickCondition::direct) {
        return {word, pick, param, "Spin", *fixed ? "fixed_coin" : "", fixed};
    }

    // The default bracket runs from 0.1 to 0.3, so the default fixed amount of 0.25 lies inside
    // it.
    static CurrencyPopManager Manager(std::vector<PopRule> rules,
                                      CashRule cashRule = {"cost_total", {"0,0.1,0.3"}},
                                      bool isFloat = true) {
        return CurrencyPopManager({"Pearl", isFloat, {}, std::move(rules), std::move(cashRule)});
    }

    // Takes the manager by value: whatever it remembers between queries lasts for this one count.
    static int Granted(CurrencyPopManager manager, int queries) {
        int granted = 0;
        for (int i = 0; i < queries; ++i) granted += manager.CanShow("Spin").canShow ? 1 : 0;
        return granted;
    }
};

TEST_F(RuleEngine, PicksTheBracketByTheJudgedBalance) {
    // The brackets from 3 and 4 are unusable: a part is not a number, or is missing. A balance of
    // 4.99 therefore still falls to the bracket from 1, while 5 already takes the next. An extra
    // fourth part does no harm, and a balance below the first threshold uses the first bracket.
    const std::vector<std::string> brackets = {"1,0.1,0.5", "3,x,1",      "4,nan,1",
                                               "4,1",       "5,0.05,0.2", "9,0.01,0.02,more"};
    const auto byTotal = ConfigParser::ParseCashRule("Pearl", {"cost_total", brackets});
    const auto byRandomPart = ConfigParser::ParseCashRule("Pearl", {"rand_cost_total", brackets});
    for (const auto& [balance, top] : {std::pair{0.0, 0.5}, {4.99, 0.5}, {5, 0.2}, {100, 0.02}}) {
        Achievements::ClearCash("Pearl");
        Achievements::AddCashWithType(CoinRuleType::Fixed, "Pearl", balance);
        EXPECT_EQ(byTotal->GetNextValueLimit().maxLimit, top) << balance;
        // Fixed credits do not count toward the random part, so this rule stays at its first
        // bracket whatever the total.
        EXPECT_EQ(byRandomPart->GetNextValueLimit().maxLimit, 0.5);
    }
}

TEST_F(RuleEngine, ValuesAreDrawnHalvedAndFloored) {
    auto random = Manager({Rule("event_with_rate", "100", "")});
    std::vector<double> values(300);
    for (double& value : values) value = random.CanShow("Spin").value;
    // The tolerances ask for a smallest value within 0.10 to 0.11 and a largest within 0.29 to
    // 0.30. If draws are even, each end has a 5% chance per draw, so 300 draws practically always
    // reach both.
    EXPECT_NEAR(std::ranges::min(values), 0.105, 0.005);
    EXPECT_NEAR(std::ranges::max(values), 0.295, 0.005);

    const PopRule doubled = Rule("event_with_rate", "100", "1.5", PickCondition::doubleRule);
    // With rand_cost_total the fixed 1.5 is paid although the bracket ends at 0.3; under
    // cost_total an amount equal to the maximum is already refused.
    const CashRule unlimited{"rand_cost_total", {"0,0.1,0.3"}};
    EXPECT_EQ(Manager({doubled}, unlimited).CanShow("Spin").value, 0.75);
    // Half of 1.5 is 0.75, which a currency without fractions floors to 0. The event is still
    // granted, with nothing to pay.
    const CanShowResult whole = Manager({doubled}, unlimited, false).CanShow("Spin");
    EXPECT_TRUE(whole.canShow);
    EXPECT_EQ(whole.value, 0);
}

TEST_F(RuleEngine, JudgesByRateIntervalAndCoolDown) {
    EXPECT_EQ(Granted(Manager({Rule("event_with_rate", "0")}), 500), 0);
    // A refusal by the first rule does not settle the query: the second rule for the same event
    // can still grant it.
    EXPECT_EQ(Granted(Manager({Rule("event_with_rate", "0"), Rule("event_with_rate", "100")}), 500), 500);
    // The expected count is 600 with a standard deviation of about 20, so the tolerance spans
    // roughly three deviations.
    EXPECT_NEAR(Granted(Manager({Rule("event_with_rate", "30")}), 2000), 600, 60);

    auto interval = Manager({Rule("event_with_interval", "2")});
    // A grant is followed by two refusals that count down from 2, and the fourth query is granted
    // again.
    for (const char* reason : {"", "block by interval 2", "block by interval 1", "", "block by interval 2"}) {
        EXPECT_EQ(interval.CanShow("Spin").reason, reason);
    }

    auto coolDown = Manager({Rule("event_with_cooldown", "10")});
    EXPECT_TRUE(coolDown.CanShow("Spin").canShow);
    m_clock.Skip(10);
    // The reason holds the time of the last grant, the cool-down and the present time. Exactly 10
    // seconds later is still too early; the eleventh second passes.
    EXPECT_EQ(coolDown.CanShow("Spin").reason, "block by time 1894708800 10 1894708810");
    m_clock.Skip(1);
    EXPECT_TRUE(coolDown.CanShow("Spin").canShow);
}

TEST_F(RuleEngine, UnusableRulesRefuseWithAReason) {
    const PopRule always = Rule("event_with_rate", "100", "");
    const CashRule sound{"cost_total", {"0,0.1,0.3"}};
    // The first three rules cannot be read, the word being matched with its case, so the event
    // counts as unknown. The others are read but yield no usable amount. The span from -1e308 to
    // 1e308 is wider than a double can hold, so a draw over it must not get through.
    const std::tuple<PopRule, CashRule, const char*> cases[] = {
        {Rule("Event_with_rate", "100"), sound, "not found this event pop manager"},
        {Rule("event_with_rate", "often"), sound, "not found this event pop manager"},
        {Rule("event_with_rate", "100", "inf"), sound, "not found this event pop manager"},
        {Rule("event_with_rate", "100", "0.3"), sound, "block by value -1"},
        {always, {"cost_total", {"0,0,0"}}, "block by value 0"},
        {always, {"cost_total", {"0,-1e308,1e308"}}, "block by value"},
        {always, {"cost_total", {"0,1"}}, "no value limit"},
        {always, {"total", {"0,1,2"}}, "no value limit"}};
    for (const auto& [popRule, cashRule, reason] : cases) {
        const CanShowResult result = Manager({popRule}, cashRule).CanShow("Spin");
        EXPECT_FALSE(result.canShow);
        EXPECT_THAT(result.reason, StartsWith(reason));
    }
    EXPECT_EQ(TavrosiSDKMorePopManager({}).CanShow("Coin", "Spin").reason, "not find this currency Coin");
}

TEST_F(RuleEngine, AnItemNeedsItsBalanceAndItsCountersWhateverItsOp) {
    // The item costs 1.5 and names a count of 2 with the op "less". It is refused at one ad and
    // sold at two, so the count must reach the parameter despite the op. A balance of 1.49 refuses
    // it again.
    const TavrosiSDKMoreItem item =
        TavrosiSDKMoreConfig::Parse(kReply).value().currencyMap.at("Pearl").items.at(0);
    Achievements::AddCashWithType(CoinRuleType::Fixed, "Pearl", 1.5);
    Achievements::IncShowAdNumber();
    EXPECT_FALSE(item.CanBuy());
    Achievements::IncShowAdNumber();
    EXPECT_TRUE(item.CanBuy());
    Achievements::SubCash("Pearl", 0.01);
    EXPECT_FALSE(item.CanBuy());
}

TEST_F(RuleEngine, EveryBundledRulePaysAtEveryBalance) {
    const auto config =
        TavrosiSDKMoreConfig::Parse(platform::ReadAsset("tuning/reward_rules.json").value()).value();
    EXPECT_EQ(config.returnType, "pass");
    TavrosiSDKMorePopManager engine(config);
    for (const auto& [name, currency] : config.currencyMap) {
        const auto cashRule = ConfigParser::ParseCashRule(name, currency.cashRule);
        const ValueLimit first = cashRule->GetNextValueLimit();
        for (int balance = 0; balance < 200; ++balance) {
            // The payout may shrink as the balance grows, but neither end of the bracket may drop
            // below a quarter of its starting value.
            EXPECT_GE(cashRule->GetNextValueLimit().minLimit, first.minLimit / 4);
            EXPECT_GE(cashRule->GetNextValueLimit().maxLimit, first.maxLimit / 4);
            for (const PopRule& rule : currency.popRules) {
                ASSERT_GT(engine.CanShow(name, rule.eventName).value, 0)
                    << rule.eventName << " at " << balance;
            }
            // Credits of type Fixed would leave a rule that judges by the random part at its first
            // bracket.
            Achievements::AddCashWithType(CoinRuleType::Rand, name, 1);
        }
    }
}

struct RulesConversions : EngineTest {
    // The offset is -12,600 seconds, three and a half hours behind, so that both the sign and the
    // minutes of the zone text are tested.
    RulesConversions() : EngineTest("{}", -(3 * 3600 + 1800)) {}
};

TEST_F(RulesConversions, WriteTheirExactForms) {
    using namespace TavrosiSDKMoreBase;
    EXPECT_EQ(DoubleToStirng(0.1 + 0.2), "0.3");
    EXPECT_EQ(DoubleToStirng(1e-5), "1E-05");
    // For -5 cents the whole part is 0 and cannot carry the sign, which must still appear in the
    // text.
    EXPECT_EQ(CentToString(1205) + " " + CentToString(-5), "12.05 -0.05");
    EXPECT_EQ(MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GetTimeZone(), "-0330");
    // A difference of 1e-9 counts as equal.
    EXPECT_THAT((std::vector{CompareDouble(1, 2), CompareDouble(2, 2 + 1e-9), CompareDouble(2, 1)}),
                ElementsAre(-1, 0, 1));
    // "lessThan" includes equality and "less" does not; an unknown op is never fulfilled here,
    // even for equal numbers.
    EXPECT_TRUE(JudgeOp(3, "lessThan", 3) && !JudgeOp(3, "less", 3) && !JudgeOp(3, "same", 3));
}

}  // namespace
}  // namespace vidovaro::test
