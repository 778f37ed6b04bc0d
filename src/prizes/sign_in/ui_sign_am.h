#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class PPDailyRewardNode;
class PPOnlineRewardHandler;

/// The sign-in page: pearls once a calendar day, and the online rewards.
class UISignAM : public TavrosiUIPage {
public:
    static inline Handle<UISignAM> I;

    std::vector<Handle<PPDailyRewardNode>> m_nodes;
    Handle<Button> m_claimButton;
    Handle<PPOnlineRewardHandler> m_onlineRewardHandler;

    /// Once a run, when the prize economy has come on: opens the page if a day's reward is due, and
    /// answers whether it did.
    static bool CheckDailyReward();
    /// A day's reward or an online reward waits.
    bool HaveReward() const;
    void UpdateNodes();

    void Enable(bool enable) override;
    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;

private:
    void ClaimDay();

    bool m_checked = false;
    bool m_isNewDay = false;
};

}  // namespace vidovaro
