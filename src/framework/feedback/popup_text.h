#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;
class TavrosiUIPage;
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
    void OnFrame() override;

    float m_speedFactor = 1;

private:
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
    /// A place along the top of the screen, at the height of a page's "Header". A page that shows one has its
    /// toasts there, over its title rather than its cards. Null keeps every toast in the place it was laid
    /// out in.
    Handle<Node> m_overHeader;

    /// The toast of no page, in its own place.
    void Show(const std::string& text, float delayTimer = 0);
    /// The toast of `page`: over the page's header if it shows one, else in the toast's own place. It goes
    /// when the page closes.
    void ShowFor(const TavrosiUIPage& page, const std::string& text, float delayTimer = 0);
    void HidePopUp() { Hide(); }
    /// How fast the present toast's stay runs out.
    void SetSpeedFactor(float speedFactor) { m_speedFactor = speedFactor; }

    /// The icon stays until it is hidden. Showing it calls off a delayed hiding.
    void ShowWaitingIcon();
    void HideWaitingIcon(float delay = 0);
    bool IsWaitingIconShowing() const { return m_waitingIcon->IsActive(); }

private:
    void OnFrame() override;
    void PlaceOver(bool header);

    static inline Handle<UIPopUp> _i;
    Handle<Node> m_ownPlace;
    /// The page whose toast is up, if it has one.
    Handle<const TavrosiUIPage> m_page;
    bool m_hasPage = false;
    TaskId m_hideIconTimer{};
};

}  // namespace vidovaro
