/*
 * Lays out a toast on a page with a column of buttons down each side and checks that its panel
 * touches neither a button nor a label.
 */
#include "content/hud/menu_button.h"
#include "content/kit/kit.h"
#include "engine/graphics/canvas_group.h"
#include "framework/feedback/popup_text.h"
#include "support/engine_test.h"
#include "support/layout_test.h"

namespace vidovaro::content {
namespace {

using test::Overlap;

class ToastLayoutTest : public test::EngineTest {};

/// The announcement of an earned puzzle piece shows a toast beside the button the piece flies to.
TEST_F(ToastLayoutTest, AToastLeavesBothSideColumnsInSight) {
    // Filled inside the Build callback and read after it, once frames have run. Two sides of five
    // buttons, with a button and a label each, give 20 parts.
    std::vector<Handle<Node>> sideParts;
    Handle<Node> panel;
    Build([&](Node& root) {
        Node& page = Group(root.Stretch(), "Page");
        for (const Side side : {Side::Left, Side::Right}) {
            Node& column = SideColumn(page, side);
            for (int place = 0; place < 5; ++place) {
                const LabelledButtonParts button =
                    SideButton(column, "Button" + std::to_string(place), "menu/puzzle", Verbatim("Puzzle"));
                sideParts.emplace_back(button.node);
                sideParts.emplace_back(button.label.Owner());
            }
        }
        auto& toast = Group(page, "Toast").Add<Toast>();
        LayOutToast(toast);
        panel = toast.m_canvasGroup->Owner();
    });
    RunFrames(2);
    // Empty bounds would overlap nothing, so both the panel and each part must have a size before
    // the comparison means anything.
    ASSERT_FALSE(panel->WorldBounds().IsEmpty());
    for (const Handle<Node>& part : sideParts) {
        ASSERT_FALSE(part->WorldBounds().IsEmpty()) << part->Name();
        EXPECT_FALSE(Overlap(panel->WorldBounds(), part->WorldBounds())) << part->Name();
    }
}

}  // namespace
}  // namespace vidovaro::content
