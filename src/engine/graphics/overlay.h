#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

/// The immediate-mode pass, drawn over all canvases. Call these from Component::OnOverlay, which runs once
/// every frame, also when nothing is drawn: they only record what this frame shows.
namespace vidovaro::Overlay {

/// In screen pixels from the top left; inside a scroll view, from the top left of its content.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Stretches a sprite, or plain colour for a null one, over the screen. A lower depth is drawn on top;
/// labels and buttons have depth 0.
void FillScreen(const Sprite& sprite, Color color, int depth = 0);

/// Word-wrapped text without markup, from the top left of `area`. The font size is in pixels.
void Label(const Area& area, std::string_view text, float fontSize, Color color = kWhite);

/// True in the frame in which it is clicked. A press that turns into a drag is no click.
bool Button(const Area& area, std::string_view text, float fontSize);

/// Shows what `content` records through `area`, moved up and left by `scroll`, which it keeps in range.
void ScrollView(const Area& area, Vec2& scroll, Vec2 contentSize, const std::function<void()>& content);

/// The colour at a screen point, with everything recorded so far. It draws the scene, so it is slow.
Color ReadScreenPixel(Vec2 screenPoint);

/// One thing to draw: a text, or else a picture. Its rectangles are in screen points.
struct Item {
    Rect rect;
    Rect clip;
    int depth = 0;
    Color color;
    Sprite sprite;
    std::string text;
    float fontSize = 0;
    bool centered = false;
};

/// What this frame has recorded, in draw order.
const std::vector<Item>& Items();
void Clear();

}  // namespace vidovaro::Overlay
