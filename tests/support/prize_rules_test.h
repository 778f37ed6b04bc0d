#pragma once

#include "prizes/rules/pp_card_handler.h"
#include "support/sdk_test.h"

namespace vidovaro::test {

/// The prize front end on a few fixed reward rules, which tuning the game leaves alone.
class PrizeRulesTest : public SdkTest {
protected:
    /// Pearl items cost 10 and 25. "FreePP" pays 1 at once, "SpinPP" 2 for a video, "RarePP" 3 at every
    /// other query, "DoubleAM" 4 and "FreeDA" 5.
    void StartRules(const std::string& returnType = "pass") {
        const std::string pearl =
            CurrencyJson("Pearl", Rule("FreePP", "direct", 1) + "," + Rule("SpinPP", "ad", 2) + "," +
                                      Rule("RarePP", "direct", 3, 1));
        const std::string amber = CurrencyJson("Amber", Rule("DoubleAM", "direct", 4));
        const std::string diamond = CurrencyJson("Diamond", Rule("FreeDA", "direct", 5));
        m_http.Serve("/config",
                     Wrapped(R"({"data": {"returnType": ")" + returnType + R"(", "mulit_currency": [)" +
                             pearl + "," + amber + "," + diamond + "]}}"));
        TavrosiPPCardHandler::Connect();
        StartSdk();
    }

private:
    static std::string Rule(const std::string& event, const std::string& pick, int amount, int interval = 0) {
        return R"({"name": "event_with_interval", "coin_rule_name": "fixed_coin", "event": ")" + event +
               R"(", "pick_condition": ")" + pick + R"(", "coin_num": ")" + std::to_string(amount) +
               R"(", "param": ")" + std::to_string(interval) + R"("})";
    }

    static std::string CurrencyJson(const std::string& name, const std::string& rules) {
        return R"({"currency": ")" + name + R"(", "is_float": "1", "pop_rules": [)" + rules + R"(],
            "cash_rule": {"name": "rand_cost_total", "params": [{"param": "0,1,2"}]},
            "item_configs": [{"item_name": "Small", "value": "10", "item_conditions": []},
                             {"item_name": "Large", "value": "25", "item_conditions": []}]})";
    }
};

}  // namespace vidovaro::test
