#pragma once

#include <optional>
#include <string_view>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class Text;

/// The page that counts down to an interstitial and covers the game while it runs. The game shows no
/// interstitials, so it stays closed in play.
class UIShowingIAd final : public TavrosiUIPage {
public:
    static constexpr float COUNT_TIME = 1;
    static inline Handle<UIShowingIAd> I;

    /// Carries the count-down and the text.
    Handle<Node> m_holder;
    Handle<Text> m_showAdsText;
    Handle<Text> m_countText;

    /// Where a page would place an interstitial. Refuses every request and changes nothing.
    static bool ShowAd(std::string_view /*placementName*/, bool /*forceShow*/) { return false; }
    static bool IsShowing() { return I && I->IsEnabled(); }

    /// What an accepted request does. A forced one shows the ad at once, behind an invisible cover.
    void Open(std::string_view placementName, bool forceShow);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void CountDown();
    void StartAd();
    void CloseWhenAdIsOver();
    void ShowMessage(const char* key);

    Color m_darkCol;
    int m_shownCount = 0;
    /// The running time at which the ad was started.
    std::optional<double> m_adShownAt;
    TaskId m_thanksTimer{};
};

}  // namespace vidovaro
