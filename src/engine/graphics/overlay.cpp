/*
 * Collects one frame's texts, boxes and pictures in a shared list, which Items() hands out and
 * Clear() empties. Labels, buttons and scroll views turn their area into a rectangle and clip
 * through CurrentSpace(), and Record() inserts items by depth. ScrollView() swaps that space while
 * its content runs. The press position outlives the frame, so that Button() can tell a click from
 * a drag.
 */
#include "engine/graphics/overlay.h"

#include <optional>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/graphics/scene_painter.h"
#include "engine/scene/scenes.h"

namespace vidovaro::Overlay {
namespace {

constexpr Color kButtonColor{0.2f, 0.2f, 0.25f, 0.9f};
constexpr Color kPressedButtonColor{0.4f, 0.4f, 0.5f, 0.9f};
/// Pixels that the pointer may move between press and release.
constexpr float kClickSlack = 12;

/// The screen or a scroll view's content, in screen points.
struct Space {
    Vec2 topLeft;
    Rect clip;
};

std::vector<Item> items;
std::optional<Space> scrolledSpace;
std::optional<Vec2> pressPoint;

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

Space CurrentSpace() {
    return scrolledSpace.value_or(Space{{0, Screen::Height()}, WholeScreen()});
}

Item ItemIn(const Area& area, Color color) {
    const Space space = CurrentSpace();
    // Areas count downwards, screen points upwards: on a screen 600 high, y 10 and height 40 give
    // 550 to 590.
    const Vec2 min = space.topLeft + Vec2{area.x, -area.y - area.height};
    return {.rect = {min, min + Vec2{area.width, area.height}}, .clip = space.clip, .color = color};
}

void Record(Item item) {
    // Keeps depths descending, and equal depths in the order of the calls: a 3 goes between 5 and
    // 0, a second 0 after the first.
    const auto place = std::ranges::upper_bound(items, item.depth, std::greater{}, &Item::depth);
    items.insert(place, std::move(item));
}

void RecordText(Item item, std::string_view text, float fontSize) {
    if (text.empty()) return;
    item.text = text;
    item.fontSize = fontSize;
    Record(std::move(item));
}

bool IsPressedOn(const Rect& rect) {
    // Repeating these steps for several buttons in one frame does no harm. The point survives the
    // frame of the release, where the click is reported, but a drag clears it until the next
    // press.
    if (Input::PointerPressed()) pressPoint = Input::PointerPosition();
    if (!Input::PointerHeld() && !Input::PointerReleased()) pressPoint.reset();
    if (pressPoint && glm::distance(*pressPoint, Input::PointerPosition()) > kClickSlack) pressPoint.reset();
    return pressPoint && rect.Contains(*pressPoint);
}

}  // namespace

void FillScreen(const Sprite& sprite, Color color, int depth) {
    Record({.rect = WholeScreen(), .clip = WholeScreen(), .depth = depth, .color = color, .sprite = sprite});
}

void Label(const Area& area, std::string_view text, float fontSize, Color color) {
    RecordText(ItemIn(area, color), text, fontSize);
}

bool Button(const Area& area, std::string_view text, float fontSize) {
    Item caption = ItemIn(area, kWhite);
    const bool pressed = IsPressedOn(caption.rect.Intersection(caption.clip));
    Record(ItemIn(area, pressed ? kPressedButtonColor : kButtonColor));
    caption.centered = true;
    RecordText(std::move(caption), text, fontSize);
    return pressed && Input::PointerReleased();
}

void ScrollView(const Area& area, Vec2& scroll, Vec2 contentSize, const std::function<void()>& content) {
    const Item view = ItemIn(area, kClear);
    // Content 500 high in a view of 200 scrolls from 0 to 300; smaller content stays at 0.
    scroll = glm::clamp(scroll, Vec2{0}, glm::max(contentSize - view.rect.Size(), 0.0f));
    const Space inner{view.rect.At({0, 1}) + Vec2{-scroll.x, scroll.y}, view.rect.Intersection(view.clip)};
    // Keeping the outer space lets scroll views nest; the inner clip already lies within the outer
    // one.
    const auto outer = std::exchange(scrolledSpace, inner);
    content();
    scrolledSpace = outer;
}

Color ReadScreenPixel(Vec2 screenPoint) {
    ScenePainter* painter = ScenePainter::Current();
    return painter ? painter->ReadPixel(Scenes::Root(), screenPoint) : kBlack;
}

const std::vector<Item>& Items() {
    return items;
}

// The press point stays, since a click may span several frames.
void Clear() {
    items.clear();
    scrolledSpace.reset();
}

}  // namespace vidovaro::Overlay
