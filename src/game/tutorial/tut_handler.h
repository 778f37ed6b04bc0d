#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class Animator;
class Button;
class Text;
class ZupMovOnEnable;

/// The tutorial's pointing hand, its text bar and its click gate. Offsets are in canvas units; a negative
/// flip mirrors the hand on that axis. The game's one is `TavrosiTUTPage::I->m_handler`.
class TUTHandler : public Component {
public:
    Handle<ZupMovOnEnable> m_barTUT;
    Handle<Node> m_handRect;
    Handle<Text> m_text;
    Handle<Node> m_continueText;
    /// Has the states "TUT" and "DRAG".
    Handle<Animator> m_animator;

    /// Adds the tutorial's own table of texts to the localiser, once.
    static void LoadText();

    /// The bar or the hand shows.
    bool IsShowing() const;
    bool IsDragTUT() const { return m_isDragTUT; }
    Node* GetClickButton() const { return m_showButton; }

    /// The click gate: no press passes while the bar shows, and only the button pointed at while there is
    /// one that a tap can reach. That press also removes the hand. While a page covers or hides that button,
    /// the hand waits unseen and every press passes, so that the page's own buttons work.
    bool OnButtonClicked(const Button& button);
    /// The gate's answer, without removing the hand.
    bool CanClickButton(const Button& button) const;

    /// The hand follows `button`, which can be any node: world and interface share one space here.
    void ShowClickButton(Node& button, Vec2 offset = {}, Vec2 flip = {1, 1});
    /// After a second, any tap dismisses the bar.
    void ShowBar(const std::string& text);
    void ShowClickButtonWithText(Node& button, const std::string& text, Vec2 offset = {}, Vec2 flip = {1, 1});
    /// The hand taps at `offset` from the centre of the screen, turned by `rotation` degrees.
    void ShowBarAndClick(const std::string& text, Vec2 offset, Vec2 flip = {1, 1}, float rotation = 0);
    /// The hand drags from `offset`; only Hide ends it.
    void ShowBarAndDrag(const std::string& text, Vec2 offset, Vec2 flip = {1, 1});
    void Hide();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsBarActive() const;
    /// The button pointed at is shown, and its page takes touches.
    bool IsPointedAtButtonInReach() const;
    void ShowHand(Vec2 flip, float rotation, bool drag);
    void FollowButton();

    Handle<Node> m_showButton;
    Vec2 m_offset{0};
    float m_timer = 0;
    bool m_isDragTUT = false;
};

}  // namespace vidovaro
