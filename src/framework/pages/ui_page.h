#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/pages/mb.h"
#include "framework/pages/pre_set.h"

namespace vidovaro {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class TavrosiRadiusRaycaster;
class UIMovHelper;

/// A page class, matched exactly: write `typeid(UIAttack)`.
using PageType = std::type_index;

/// Base of every screen and popup. A page is enabled while it takes input and shown while its node is
/// active: it starts hidden, fades in when enabled, and when disabled fades out and then hides itself.
/// Overrides of OnCreate, OnFrame, OnDisable, Enable and OnButtonClicked call the base.
class TavrosiUIPage : public PreSet {
public:
    /// The pages that hide this one while they are enabled.
    class Helper {
    public:
        /// Adds the registered page of that type, if there is one.
        void AddMenu(PageType type);
        void AddMenu(TavrosiUIPage* page);
        void Clear() { m_list.clear(); }
        bool IsEmpty() const { return m_list.empty(); }
        /// Whether one of the pages is enabled now.
        bool Hides() const;
        /// Those that are enabled now, the lowest drawn first.
        std::vector<TavrosiUIPage*> EnabledPages() const;
        /// The same, and remembers the answer for HasChanged.
        bool ShouldHide();
        /// Whether the last ShouldHide answered differently from the one before.
        bool HasChanged() const { return m_hasChanged; }

    private:
        std::vector<Handle<TavrosiUIPage>> m_list;
        bool m_hasChanged = false;
        bool m_statusRem = false;
    };

    /// A page whose canvas has this draw order stays above all others.
    static constexpr int kTopmostOrder = 32767;

    bool m_validate = false;
    /// The page takes no touches, is never modal and ignores the back key.
    bool m_dontUseRaycaster = false;
    /// The page keeps the draw order of its canvas.
    bool m_dontChangeOrder = false;
    float m_fSmoothDampTime = 0.15f;

    void SetUp(bool editor) override;
    /// Looks every reference up again, once, if m_validate is set.
    virtual void OnValidate();
    /// Enabling shows the page and brings it forward; disabling lets it fade out.
    virtual void Enable(bool enable);
    /// A modal page keeps touches from the pages below. One with a "DarkPanel" that takes touches is, unless
    /// it hides behind other pages: it takes no touches then, and leaves them to the pages below.
    virtual bool IsModalUI() const;
    /// Receives the clicks of every button beneath the page. The base plays the click sound, so an
    /// override refuses a press before calling it.
    virtual void OnButtonClicked(Button& button);
    /// Whether the page ignores a press of the button now; its OnButtonClicked refuses such a press first.
    /// A tool that plays the game reads it to tell a live button from a dead one.
    virtual bool RefusesPress(const Button& /*button*/) const { return false; }
    virtual void OnMessageReceiver(MB /*answer*/, const std::string& /*id*/) {}
    virtual void OnBackButtonDown();
    /// Fills the texts that the page fills as it opens, as they would show now, so that their glyphs are
    /// prepared at the sizes they will be drawn. It does nothing else: it shows, takes, decides and stores
    /// nothing, and what it fills, the page fills again when it is enabled. PreparePage calls it on a
    /// hidden page.
    virtual void FillTexts() {}

    /// Activates or deactivates the page's node, with no fade.
    void Show(bool show);
    /// Disables and hides the page at once.
    void Dismiss();
    bool IsEnabled() const;
    /// Enabled, and its raycaster is on: a tap can reach it. The manager's gating, a page that hides it and
    /// the page itself decide that.
    bool TakesTouches() const;
    float TransitionFactor() const { return m_fTransitionFactor; }

    /// Brings the page in front of all that were brought forward before it.
    void UpdateSortingOrder();
    void SetSortingOrder(int order);
    int GetSortingOrder() const;
    /// Negative when `a` is drawn above `b`, positive when below.
    static int SortingOrderSort(const TavrosiUIPage& a, const TavrosiUIPage& b);

    void EnableRaycaster();
    void DisableRaycaster();
    /// The manager's gating: whether a modal page lies above this one. A covered page takes no touches, not
    /// even through a layer of its own, until the manager uncovers it.
    void SetCoveredByModal(bool covered);
    bool IsCoveredByModal() const { return m_coveredByModal; }

    /// Binds the page's buttons to OnButtonClicked; with `reset`, looks for them again first.
    void UpdateButtonOnClickedListenter(bool reset);
    /// Binds a button that was made after the page.
    void AddButton(Button& button);
    static bool IsName(const Button& button, std::string_view name);
    static bool NameContains(const Button& button, std::string_view part);

    /// The page's place in the manager's registry, or -1.
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    /// Makes the page transparent at once; an enabled one then fades in again.
    void Conceal();
    /// A page of that type, if there is one, keeps this page waiting while it is enabled: this page then
    /// ignores its buttons (IsWaitingForAPage), and is never drawn above it. Enabling this page brings such
    /// a page forward again, above it.
    void WaitFor(PageType type) { m_waitsFor.AddMenu(type); }
    /// One of the pages that it waits for is enabled.
    bool IsWaitingForAPage() const { return m_waitsFor.Hides(); }

    Handle<CanvasGroup> m_canvasGroup;
    Handle<Image> m_darkBG;
    Handle<Canvas> m_canvas;
    /// Seconds since the page was last enabled.
    float m_timer = 0;
    Helper m_helper;

private:
    Helper m_waitsFor;

    void FindButtons();
    void Fade();
    void HideBehindOtherPages();
    /// Switches the raycasters of the page's own layers, beside its own.
    void SetLayersTakeTouches(bool take);

    std::vector<Handle<UIMovHelper>> m_moveUIs;
    std::vector<Handle<Button>> m_buttons;
    Handle<TavrosiRadiusRaycaster> m_raycaster;
    float m_fTransitionFactor = 0;
    float m_fVelocity = 0;
    int m_index = -1;
    bool m_coveredByModal = false;
};

}  // namespace vidovaro
