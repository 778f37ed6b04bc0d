#pragma once

#include <string>

#include "prizes/rules/pp_card_handler.h"
#include "support/sdk_test.h"

namespace vidovaro::test {

/// A reply of the reward-rules service, before wrapping, in which each rule pays a fixed amount.
namespace RulesJson {

/// A rule for `event` that pays `amount`, which 0 refuses, and then refuses `interval` queries.
inline std::string Rule(const std::string& event, const std::string& pick, int amount, int interval = 0) {
    return R"({"name": "event_with_interval", "coin_rule_name": "fixed_coin", "event": ")" + event +
           R"(", "pick_condition": ")" + pick + R"(", "coin_num": ")" + std::to_string(amount) +
           R"(", "param": ")" + std::to_string(interval) + R"("})";
}

/// A float currency with `rules` joined by commas, whose items cost 10 and 25.
inline std::string Currency(const std::string& name, const std::string& rules) {
    return R"({"currency": ")" + name + R"(", "is_float": "1", "pop_rules": [)" + rules + R"(],
        "cash_rule": {"name": "rand_cost_total", "params": [{"param": "0,1,2"}]},
        "item_configs": [{"item_name": "Small", "value": "10", "item_conditions": []},
                         {"item_name": "Large", "value": "25", "item_conditions": []}]})";
}

/// `currencies` joined by commas.
inline std::string Reply(const std::string& currencies, const std::string& returnType = "pass") {
    return R"({"data": {"returnType": ")" + returnType + R"(", "mulit_currency": [)" + currencies + "]}}";
}

}  // namespace RulesJson

/// The prize front end on a few fixed reward rules, which tuning the game leaves alone.
class PrizeRulesTest : public SdkTest {
protected:
    /// Pearl items cost 10 and 25. "FreePP" pays 1 at once, "SpinPP" 2 for a video, "RarePP" 3 at every
    /// other query, "DoubleAM" 4 and "FreeDA" 5.
    void StartRules(const std::string& returnType = "pass") {
        using namespace RulesJson;
        const std::string pearl =
            Currency("Pearl", Rule("FreePP", "direct", 1) + "," + Rule("SpinPP", "ad", 2) + "," +
                                  Rule("RarePP", "direct", 3, 1));
        const std::string amber = Currency("Amber", Rule("DoubleAM", "direct", 4));
        const std::string diamond = Currency("Diamond", Rule("FreeDA", "direct", 5));
        m_http.Serve("/config", Wrapped(Reply(pearl + "," + amber + "," + diamond, returnType)));
        TavrosiPPCardHandler::Connect();
        StartSdk();
    }
};

}  // namespace vidovaro::test
