#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;
class Text;
class ZupMovOnEnable;

/// A toast: slides in, stays for two seconds after its delay, then slides out as it fades.
class Toast : public Component {
public:
    Handle<CanvasGroup> m_canvasGroup;
    /// On the panel, a node beneath this one that is built inactive.
    Handle<ZupMovOnEnable> m_movHelper;
    Handle<Text> m_text;

    /// Replaces a toast that is up.
    void Show(const std::string& text, float delayTimer = 0);
    /// False as soon as the slide-out begins.
    bool IsShowing() const;
    void Hide();

protected:
    float m_speedFactor = 1;

private:
    void OnFrame() override;

    float m_timer = 0;
};

/// The toast that a page owns.
using UIRedeemPopupText = Toast;

/// The global toast, with the waiting icon.
class UIPopUp : public Toast {
public:
    /// Hands in "PopUpCanvas": the layout whose root, or a node beneath it, carries the UIPopUp.
    static void SetPrefab(Prefab popUpCanvas);
    /// Built on first use and kept for the run. Throws std::logic_error when no layout was handed in.
    static UIPopUp& I();

    Handle<Node> m_waitingIcon;
    /// A place along the top of the screen, at the height of a page's "Header". While the page on top shows
    /// one, the toast goes there, over the page's title rather than its cards. Null keeps the toast in the
    /// place it was laid out in.
    Handle<Node> m_overHeader;

    /// Shows the toast over the header of the page on top, if it shows one, and else in its own place.
    void Show(const std::string& text, float delayTimer = 0);
    void HidePopUp() { Hide(); }
    /// How fast the present toast's stay runs out.
    void SetSpeedFactor(float speedFactor) { m_speedFactor = speedFactor; }

    /// The icon stays until it is hidden. Showing it calls off a delayed hiding.
    void ShowWaitingIcon();
    void HideWaitingIcon(float delay = 0);
    bool IsWaitingIconShowing() const { return m_waitingIcon->IsActive(); }

private:
    void Place();

    static inline Handle<UIPopUp> _i;
    Handle<Node> m_ownPlace;
    TaskId m_hideIconTimer{};
};

}  // namespace vidovaro
