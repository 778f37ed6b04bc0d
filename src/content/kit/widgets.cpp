/*
 * Builds the visible pieces of a page from a few primitives. Picture makes a node with an image
 * and Label one with a text; surfaces, readouts and the text field are combinations of these, and
 * Grid and List add layout and scrolling to a Group. Pieces that scale with their height measure
 * the finished node and derive text sizes and insets from it, so the node must be placed before
 * its contents are worked out. The references returned point into the new nodes, for callers to
 * fill in or decorate further.
 */
#include "content/kit/widgets.h"

#include <array>

#include "engine/graphics/clip_rect.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "framework/layout/zup_text.h"

namespace vidovaro::content {
namespace {

/// A sliced sprite that is scaled to its height as a whole, so that a pill's ends stay half circles.
Image& Pill(Parent parent, std::string name, std::string_view sprite, const Place& place) {
    Image& image = Picture(parent, std::move(name), sprite, place);
    // Uses the node's real height, since a stretched place holds only a difference from its
    // parent. A sprite 100 high on a node 60 high gets 0.6.
    image.borderScale = image.Owner().Size().y / image.sprite.Size().y;
    return image;
}

float HeightOf(const Node& node) {
    return node.Size().y;
}

}  // namespace

Image& Picture(Parent parent, std::string name, std::string_view sprite, const Place& place) {
    auto& image =
        Group(parent, std::move(name), place).Add<Image>(sprite.empty() ? Sprite{} : Sprite::Load(sprite));
    if (image.sprite.Border() == Margins{}) image.mode = ImageMode::PreserveAspect;
    // Zero size means natural size only when the anchors coincide. Between spread anchors it means
    // an exact fit to the parent, as with Fill(), and must be kept.
    if (place.size == Vec2{0} && place.anchorMin == place.anchorMax) image.SetNativeSize();
    return image;
}

Image& Picture(Parent parent, std::string_view sprite, const Place& place) {
    return Picture(parent, "Picture", sprite, place);
}

Image& Shape(Parent parent, std::string name, Color color, const Place& place) {
    Image& image = Picture(parent, std::move(name), "kit/shape", place);
    image.color = color;
    return image;
}

Text& Label(Parent parent, std::string name, const Words& words, const LabelStyle& style,
            const Place& place) {
    auto& text = Group(parent, std::move(name), place).Add<Text>(words.Get());
    style.ApplyTo(text);
    // A label placed without a size has no rectangle to fit, so it neither shrinks nor wraps. This
    // has to follow ApplyTo, which sets wrap from the style.
    text.shrinkToFit = !text.Owner().LocalRect().IsEmpty();
    text.wrap = text.wrap && text.shrinkToFit;
    return text;
}

Text& Label(Parent parent, const Words& words, const LabelStyle& style, const Place& place) {
    return Label(parent, "Label", words, style, place);
}

ZupText& Wrapped(Text& label) {
    // Calling this again on the same label gives back the same wrapper instead of adding a second.
    auto& wrapper = label.Owner().GetOrAdd<ZupText>();
    wrapper.m_text = label;
    return wrapper;
}

Node& Panel(Parent parent, std::string name, const Place& place, Tone tone) {
    Image& image =
        Picture(parent, std::move(name), tone == Tone::Light ? "kit/panel" : "kit/panel_dark", place);
    image.raycastTarget = true;
    return image.Owner();
}

Node& Well(Parent parent, std::string name, const Place& place, Tone tone) {
    return Picture(parent, std::move(name), tone == Tone::Light ? "kit/well" : "kit/well_dark", place)
        .Owner();
}

Node& Card(Parent parent, std::string name, const Place& place, CardTone tone) {
    // Listed in the order of CardTone, whose value is the index. A new tone needs its sprite here,
    // or at() throws.
    constexpr std::array kSprites{"kit/card", "kit/card_gold", "kit/card_purple"};
    return Picture(parent, std::move(name), kSprites.at(static_cast<std::size_t>(tone)), place).Owner();
}

Node& Bubble(Parent parent, std::string name, const Place& place, float tailX) {
    Node& bubble = Picture(parent, std::move(name), "kit/bubble", place).Owner();
    Picture(bubble, "Tail", "kit/bubble_tail", Bottom(tailX, -2));
    return bubble;
}

Text& Ribbon(Parent parent, const Words& title, const Place& place) {
    const Image& ribbon = Pill(parent, "Ribbon", "kit/ribbon", place);
    // Text size and insets are given for the natural height of 170 and follow the scale: at 85
    // high the title is 30 and its side insets 52.5.
    const float scale = ribbon.borderScale;
    return Label(ribbon, "Title", title, Heading(60 * scale).OneLine(),
                 Fill(105 * scale, 66 * scale, 105 * scale, 22 * scale));
}

Labelled Plate(Parent parent, std::string name, const Words& words, const Place& place) {
    Node& node = Pill(parent, std::move(name), "kit/plate", place).Owner();
    const float height = HeightOf(node);
    // The side insets keep the text off the round ends: a plate 84 high has text of 42 and 28 free
    // at each side.
    return {node, Label(node, words, Heading(height * 0.5f).OneLine(), Fill(height / 3, 4, height / 3, 0))};
}

Labelled Badge(Parent parent, std::string name, const Words& words, const Place& place) {
    Node& node = Pill(parent, std::move(name), "kit/badge", place).Owner();
    return {node, Label(node, words, Heading(HeightOf(node) * 0.55f).OneLine(), Fill(10, 2, 10, 0))};
}

CounterParts Counter(Parent parent, std::string name, std::string_view icon, const Place& place) {
    const auto [node, label] = Plate(parent, std::move(name), {}, place);
    const float height = HeightOf(node);
    // Lays out the plate's label again to make room for the icon. At a height of 84 the icon is
    // 100.8 wide with its centre 25.2 in, so it ends 75.6 in, just before the label's start at
    // 79.8.
    Fill(height * 0.95f, 4, height / 3, 0).ApplyTo(label.Owner());
    return {node, label, Picture(node, "Icon", icon, Left(height * 0.3f, 3, height * 1.2f))};
}

MeterParts Meter(Parent parent, std::string name, const Place& place, MeterTone tone) {
    constexpr std::array kSprites{"kit/meter_green", "kit/meter_gold", "kit/meter_blue", "kit/meter_pink"};
    Node& node = Pill(parent, std::move(name), "kit/meter_track", place).Owner();
    const float height = HeightOf(node);
    const float rim = height / 8;
    // The bar lies inside the track's rim, with a thicker one below: a track 56 high has a rim of
    // 7 and 9.8 at the bottom, which leaves a bar of 39.2.
    Image& fill =
        Pill(node, "Fill", kSprites.at(static_cast<std::size_t>(tone)), Fill(rim, rim * 1.4f, rim, rim));
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    // Text stays at 30 or more on thin meters: a height of 44 would give 26.4.
    const LabelStyle style = Heading(std::max(30.0f, height * 0.6f)).OneLine();
    // Negative insets make the label 24 taller than the track, so that shrinking to fit does not
    // undo the minimum size.
    return {node, fill, Label(node, {}, style, Fill(rim, -10, rim, -14))};
}

Node& Grid(Parent parent, std::string name, const Cells& cells, const Place& place) {
    Node& node = Group(parent, std::move(name), place);
    auto& grid = node.Add<GridLayout>();
    grid.m_cellSize = cells.size;
    grid.m_columns = cells.columns;
    grid.m_spacing = Vec2{cells.gap};
    return node;
}

ListParts List(Parent parent, std::string name, const Cells& cells, const Place& place) {
    Node& node = Group(parent, std::move(name), place);
    // Invisible, but it makes the whole rectangle a touch target, including the gaps between
    // cells.
    node.Add<Image>(Sprite{}, kClear).raycastTarget = true;
    node.Add<ClipRect>();

    const bool sideways = cells.columns == 0;
    const Place start = sideways ? Left(0, 0, cells.size.x, cells.size.y) : TopBand(0, 0);
    // The pivot lies on the edge where the cells begin, so the content grows away from it and the
    // first cell stays put as more are added. It starts with no height when it scrolls down.
    Node& content = Grid(node, "Content", cells, start).SetPivot(sideways ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
    // Relies on Grid having put its GridLayout on the node it returns.
    auto& grid = *content.Get<GridLayout>();
    grid.m_fitNode = true;
    // Adds the cells' own gap before the first and after the last along the scrolling direction.
    grid.m_padding = sideways ? Margins{cells.gap, 0, cells.gap, 0} : Margins{0, cells.gap, 0, cells.gap};

    auto& view = node.Add<ScrollView>();
    view.m_content = content;
    view.m_axis = sideways ? Axis::Horizontal : Axis::Vertical;
    return {view, content};
}

TextInput& TextField(Parent parent, std::string name, const Words& placeholder, const Place& place) {
    Image& field = Picture(parent, std::move(name), "kit/field", place);
    field.raycastTarget = true;
    const LabelStyle style = Body(HeightOf(field.Owner()) * 0.45f).OneLine();
    const Place line = Fill(30, 6, 30, 12);
    // The hint and the value share one size and place, so typed text appears exactly where the
    // hint stood.
    Text& hint = Label(field, "Placeholder", placeholder, style.Colored(palette::kInk.WithAlpha(0.4f)), line);
    Text& value = Label(field, "Value", {}, style, line);

    auto& input = field.Owner().Add<TextInput>();
    input.m_placeholder = hint.Owner();
    input.m_label = value;
    return input;
}

}  // namespace vidovaro::content
