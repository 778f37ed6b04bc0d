#pragma once

#include <string>
#include <vector>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class BottomBarHandler;
class BuyButtonBehavior;
class InputPlayerName;
class ShieldCollectHandler;
class ShowFinishedBuilding;
class ShowResultUI;
class StarCollectHandler;
class ZupMovOnEnable;

/// The page over the village: its counters and side buttons, the result banner, the name input and the
/// bottom bar of attacks and raids.
class UIOverlay : public TavrosiUIPage {
public:
    static inline Handle<UIOverlay> I;

    Handle<StarCollectHandler> m_starCollectHandler;
    Handle<ShieldCollectHandler> m_shieldCollectHandler;
    Handle<BottomBarHandler> m_bottomBar;
    Handle<ShowResultUI> m_showResultUI;
    Handle<InputPlayerName> m_changePlayerName;
    Handle<ShowFinishedBuilding> m_showFinishedBuilding;
    Handle<ZupMovOnEnable> m_attackRecordButton;
    /// Shakes the coin counter when the player is short of coins.
    Handle<BuyButtonBehavior> m_coinBehavior;
    Handle<Node> m_hapticsOff;
    Handle<CanvasGroup> m_buttonFadeCG;
    /// The parts drawn in front of the pages opened over the overlay, such as the bottom bar and the quest
    /// notice. They step aside while a modal page covers the overlay, so that a dialog is never drawn under
    /// them.
    std::vector<Handle<CanvasGroup>> m_inFrontParts;

    /// The result banner or the name input shows.
    bool IsShowing() const;
    void ShowInputName();
    /// Gives the player a star, which flies from the screen point to its counter and is pending meanwhile.
    void AddStar(Vec2 screenPoint);
    /// The same for a shield, unless the player can hold no more.
    void AddShield(Vec2 screenPoint);
    /// The bar's OK button disables `page`.
    void ShowBottomBar(const std::string& text, TavrosiUIPage* page);
    /// Slides the bar out and leaves its page as it is.
    void HideBottomBar();

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void UpdateAttackRecordButton();
    void UpdateHapticsMarker();

    /// The map and the quests, which its buttons open, have had their first showing prepared.
    bool m_pagesPrepared = false;
};

/// Whether there is an overlay and its result banner shows.
bool IsResultBannerShowing();
/// Whether there is an overlay and a star is on its way to it.
bool IsStarFlying();

}  // namespace vidovaro
