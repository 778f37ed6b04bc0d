#pragma once

#include <string>

#include "sdk/dormant/base_demo.h"
#include "sdk/rules/rules_callbacks.h"

namespace vidovaro {

struct TavrosiSDKMoreItem;

/// Drives the reward-rules SDK by hand, against a service whose configuration has the currencies "coin" and
/// "diamond" and the events "freepp", "showad" and "doublead".
class TavrosiSDKMoreDemo final : public TavrosiSDKBaseDemo {
private:
    void InnerStart() override;
    void AddPopButtons();
    void AddItemButtons();
    void AddStoreButtons();

    Routine StartSdk();
    void SetCurrency(std::string currency);
    void TestPop(const char* eventName, bool watch);
    void ShowAllItems();
    void ShowAllValues();
    /// Says so in the log when there is none.
    const TavrosiSDKMoreItem* CurrentItem();

    /// These are safe to call after the panel is gone.
    std::function<void(std::string)> Logger();
    ReviewSuccessDelegate OnReviewSuccess();
    ReviewFailDelegate OnReviewFail();

    std::string m_currency = "coin";
    int m_itemId = 0;
};

}  // namespace vidovaro
