/*
 * Drives buttons, a scrolling list and a text field with pointer, text and key events, as a player
 * would. The fixture's page carries the canvas and the raycaster, and the targets placed below it
 * are images that the pointer can hit. Buttons made by AddButton share one click counter, so a
 * test sees a wrong click on whichever of them it lands.
 */
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip_rect.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

class WidgetsTest : public test::EngineTest {
protected:
    WidgetsTest() {
        m_page.Add<Canvas>();
        m_page.Add<CanvasRaycaster>();
    }

    static Node& AddTarget(Node& parent, Vec2 size) {
        Node& node = parent.AddChild("Target").SetSizeDelta(size);
        node.Add<Image>().raycastTarget = true;
        return node;
    }

    Button& AddButton(Node& parent) {
        auto& button = AddTarget(parent, {200, 100}).Add<Button>();
        button.onClick = [this] { ++m_clicks; };
        return button;
    }

    Node& m_page = NewNode();
    int m_clicks = 0;
};

TEST_F(WidgetsTest, AClickIsAPressAndAReleaseOnAnInteractableButton) {
    Button& button = AddButton(m_page);
    PointerDown({0, 0});
    EXPECT_EQ(button.State(), ButtonState::Pressed);
    // The button is 200 wide and was hit at x = 0, so a release at 400 is outside it and makes no
    // click.
    PointerUp({400, 0});
    EXPECT_EQ(button.State(), ButtonState::Normal);
    EXPECT_EQ(m_clicks, 0);

    Tap(button.Owner());
    EXPECT_EQ(m_clicks, 1);
    // The group sits on the page, not on the button: switching it off covers everything below.
    m_page.Add<CanvasGroup>().interactable = false;
    Tap(button.Owner());
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(WidgetsTest, AButtonMayDestroyItsPageFromItsOwnClickOrPress) {
    // The listener destroys the button that is calling it. Even when that happens on the press,
    // the release must still be reported exactly once.
    for (auto listener : {&Button::onClick, &Button::onPress}) {
        const Handle<Node> panel = m_page.AddChild("Panel");
        int releases = 0;
        Button& button = AddButton(*panel);
        button.onRelease = [&] { ++releases; };
        button.*listener = [&] { panel->Destroy(); };
        Tap(Vec2{0, 0});
        EXPECT_FALSE(panel);
        EXPECT_EQ(releases, 1);
    }
}

TEST_F(WidgetsTest, DraggingAListScrollsItInsteadOfClickingAndSpringsBack) {
    Node& view = AddTarget(m_page, {400, 400});
    view.Add<ClipRect>();
    auto& scroll = view.Add<ScrollView>();
    scroll.m_content = view.AddChild("Content").SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
    auto& grid = scroll.m_content->Add<GridLayout>();
    grid.m_cellSize = {200, 100};
    grid.m_fitNode = true;
    for (int i = 0; i < 10; ++i) AddButton(*scroll.m_content);
    RunFrames();
    // Ten rows of 100 make 1000, less the 400 of the view.
    EXPECT_EQ(scroll.MaxOffset(), 600);

    // Row 6 starts 600 below the top of the content, beyond the 400 that show.
    Tap(scroll.m_content->Child(6));
    EXPECT_EQ(m_clicks, 0) << "that row is clipped away";
    PointerDown({0, -150});
    PointerMove({0, 0});
    EXPECT_EQ(scroll.Offset(), 150);
    // The pointer has now gone 950 from where it pressed, far past the end at 600, so the list has
    // to spring back.
    PointerUp({0, 800});
    RunSeconds(3);
    EXPECT_NEAR(scroll.Offset(), 600, 1);
    EXPECT_EQ(m_clicks, 0);
    Tap(scroll.m_content->Child(9));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(WidgetsTest, TypedTextIsEditedByCharacterAndShownLiterally) {
    Node& field = AddTarget(m_page, {400, 100});
    auto& input = field.Add<TextInput>();
    input.m_label = field.AddChild("Label").Add<Text>();
    input.m_maxLength = 5;
    Send(platform::TextEvent{"<b>\né漢xyz"});
    Send(platform::KeyEvent{platform::Key::Backspace});
    // The line break is dropped and the limit of 5 keeps "<b>é漢". Backspace then removes the whole
    // last character, not just one of its three bytes.
    EXPECT_EQ(input.Value(), "<b>é");
    // The trailing "|" is the caret, which is in the label but not in the value.
    EXPECT_EQ(input.m_label->PlainText(), "<b>é|");

    // A tap outside the field ends the input, so the "x" goes nowhere.
    Tap(Vec2{0, 500});
    Send(platform::TextEvent{"x"});
    EXPECT_EQ(input.Value(), "<b>é");
}

}  // namespace
}  // namespace vidovaro
