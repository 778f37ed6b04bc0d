#pragma once

#include <functional>

#include "framework/rating/rate_popup.h"

namespace vidovaro {

class RateInAppReview : public InAppReview<RateInAppReview> {};
class UIZupRatePopup : public RatePopup<RateInAppReview> {};

/// A plain page that asks for a rating. The back key closes it.
class UIZupRateMenu : public TavrosiUIPage {
public:
    static inline Handle<UIZupRateMenu> instance;

    /// Called when the player chose to rate, so that no ad follows at once.
    std::function<void()> m_skipNextInterstitial;

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Close();
};

}  // namespace vidovaro
