#pragma once

#include "prizes/popups/cash_popup.h"

namespace vidovaro {

class BigWinPopUp;
class CurrencyRemainingHandler;

/// The cash popup, in which every Pearl and Amber reward ends.
class UIPPAdd : public CashPopup {
public:
    static inline Handle<UIPPAdd> I;

    /// The amount beside the amber picture, and both amounts beside the picture of both.
    Handle<Text> m_amPlusText;
    Handle<Text> m_ppPlusText2;
    Handle<Text> m_amPlusText2;
    Handle<Node> m_amHolder;
    Handle<Node> m_bothHolder;
    /// The popup only ever hides this one.
    Handle<Node> m_collectWithAdWithAmberHolder;
    /// Shown after the video for extra Amber.
    Handle<Node> m_collectWithAdAllHolder;
    Handle<VideoAdButtonBehavior> m_getAMWithAdBehavior;
    Handle<VideoAdButtonBehavior> m_collectAllWithAdBehavior;
    Handle<CurrencyRemainingHandler> m_currencyRemaining;
    /// Both optional; the second is shown once the banner has played in.
    Handle<BigWinPopUp> m_bigWinBanner;
    Handle<Node> m_uiHolder;

    /// Asks the reward rules about the event and, if they grant it, offers the amount for the current wallet;
    /// `overrideCarats` above 0 replaces it. False when nothing opened, which includes that a popup shows
    /// already. A reward that needs no video is safe from this call on, even if the game ends.
    static bool ShowPPUI(std::string_view currency, std::string_view eventName, bool isFree,
                         float overrideCarats = -1);
    /// Delivers what PromiseCash entered for this currency and the current wallet: through a free popup, or
    /// at once when none can open. True when one opened.
    static bool ShowPromised(RewardId promised, std::string_view currency, std::string_view eventName);
    /// The cash popup, the token popup or the interstitial cover is enabled.
    static bool IsShowing();
    /// Seconds since a cash popup closed; 0 while one is open or the prize economy is off.
    static float GetTimeSinceShown();
    static void ResetLastShowTime();

    bool ShowCollectPanel(std::string_view name, const CanShowResult& result) {
        return InternalShowPPUI(name, result);
    }
    /// Offers that many hundredths of a carat of Pearl without asking the rules.
    bool InternalShowPPUIForTest(std::string_view eventName, int cents);
    bool IsUIEnabled() const { return IsEnabled(); }
    /// Collects after a video that was watched.
    void CollectAdFinish(bool success);
    static void CollectCash(const CanShowResult& result);
    static std::string CentToString(int cents);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Present() override;
    void OnPressed(Button& button) override;
    void Collect() override;
    void OnCollected() override;
    Routine RevealAfterBanner();
    void EarnExtraAmber(const CanShowResult& grant);
    void PresentBoth();

    static inline double _lastShowTime = 0;

    /// The extra Amber, once its video was watched.
    std::optional<CanShowResult> m_doubleAMShowResult;
};

}  // namespace vidovaro
