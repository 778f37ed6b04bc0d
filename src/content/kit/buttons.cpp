/*
 * Makes every kind of button from one pattern. BuildButton creates an unseen node that takes the
 * touches and, inside it, a visible face that reacts to the state. The public functions choose
 * sprites and add labels or icons to that face, so these shrink with it while the touch area keeps
 * its size. TextButton and RoundButton swap to a grey sprite when disabled; those made by
 * PictureButton are dimmed instead.
 */
#include "content/kit/buttons.h"

#include <array>

#include "framework/touch/press_scale.h"
#include "framework/touch/radius_touch_ui.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {
namespace {

/// Buttons smaller than a fingertip are made up to it.
constexpr float kFingertip = 130;
constexpr float kLeastTouchMargin = 8;
constexpr float kGreatestTouchMargin = 30;
constexpr float kButtonHeight = 140;

constexpr Color kPressedTint{0.88f, 0.86f, 0.9f, 1};
constexpr Color kDisabledTint{0.72f, 0.7f, 0.76f, 1};

std::string SpriteOf(std::string shape, Hue hue) {
    // The names must stand in the order of the Hue values, which index them. A value past the end
    // throws.
    constexpr std::array kNames{"green", "blue", "gold", "red", "purple", "grey"};
    return shape.append(kNames.at(static_cast<std::size_t>(hue)));
}

// A touch radius loses to any panel that holds the point, so it helps only where the button stands free.
// The margin that must also hold on a dialog is therefore given as part of the button's own rectangle.
void AddTouchMargin(Node& node) {
    // Half of what is missing to 130, on each axis, kept between 8 and 30. A button 92 wide gets
    // 19 on each side; one 140 wide would get -5 and so takes 8; one 50 wide would need 40 but
    // stops at 30, and so reaches 110.
    const Vec2 margin =
        glm::clamp((Vec2{kFingertip} - node.Size()) / 2.0f, kLeastTouchMargin, kGreatestTouchMargin);
    auto& touch = node.Add<TavrosiRadiusTouchUI>();
    touch.UseInnerBorderOffset({margin.x, margin.y, margin.x, margin.y});
    touch.SetTouchRadius(Margins::All(kLeastTouchMargin));
}

/// Without a `disabledSprite`, the disabled face is dimmed.
ButtonParts BuildButton(Parent parent, std::string name, std::string_view sprite, const Place& place,
                        const Sprite& disabledSprite = {}) {
    Image& hitArea = Picture(parent, std::move(name), sprite, place);
    Node& node = hitArea.Owner();
    Image& face = Picture(node, "Face", sprite, Fill());
    // Without a sprite the face would draw as a plain rectangle, so its image is switched off. The
    // node stays active, and labels and pictures inside it still show.
    face.SetEnabled(!sprite.empty());
    // The outer image must stay, since it receives the touches, but it must not be seen behind the
    // shrinking face.
    hitArea.color = kClear;

    Button& button = Clickable(node);
    AddTouchMargin(node);
    // The face and its PressScale are captured by reference, which holds because they live below
    // the button that keeps this callback. The sprite is captured by value, as the argument may be
    // a temporary. PressScale is added once, when the callback is made, and not at each change of
    // state.
    button.onStateChanged = [&face, &press = face.Owner().Add<PressScale>(),
                             disabledSprite](ButtonState state) {
        const bool pressed = state == ButtonState::Pressed;
        const bool disabled = state == ButtonState::Disabled;
        press.SetPressed(pressed);
        // An empty override brings back the face's own sprite when the button is enabled again.
        if (disabledSprite) face.overrideSprite = disabled ? disabledSprite : Sprite{};
        // Pressed comes first. The dimmed tint is used only without a disabled sprite, as a grey
        // sprite that was also dimmed would come out too dark.
        face.color = pressed ? kPressedTint : disabled && !disabledSprite ? kDisabledTint : kWhite;
    };
    return {node, button, face};
}

LabelledButtonParts WithLabel(const ButtonParts& parts, const Words& words, const LabelStyle& style,
                              const Place& place) {
    return {parts.node, parts.button, parts.face, Label(parts.face, words, style, place)};
}

}  // namespace

LabelledButtonParts TextButton(Parent parent, std::string name, const Words& words, Hue hue,
                               const Place& place, std::string_view icon) {
    const ButtonParts parts = BuildButton(parent, std::move(name), SpriteOf("kit/button_", hue), place,
                                          Sprite::Load("kit/button_grey"));
    // All measures are drawn for a height of 140 and scale with the button. At a height of 70 the
    // scale is 0.5 and the text would be 27, so the lower limit of 34 takes over.
    const float scale = parts.node.Size().y / kButtonHeight;
    parts.face.borderScale = scale;
    if (!icon.empty()) Picture(parts.face, "Icon", icon, Left(74 * scale, 10 * scale, 86 * scale));
    // The icon's right edge is at 74 + 43 = 117, so the text starts at 124 to clear it.
    const float left = icon.empty() ? 28 : 124;
    return WithLabel(parts, words, Heading(std::max(34.0f, 54 * scale)).OneLine(),
                     Fill(left * scale, 26 * scale, 28 * scale, 6 * scale));
}

LabelledButtonParts VideoButton(Parent parent, std::string name, const Words& words, const Place& place,
                                Hue hue) {
    const LabelledButtonParts parts = TextButton(parent, std::move(name), words, hue, place, "kit/video");
    // Shaken when there is no video to show (CanWatchVideo).
    parts.node.Add<VideoAdButtonBehavior>();
    return parts;
}

LabelledButtonParts LinkButton(Parent parent, std::string name, const Words& words, const LabelStyle& style,
                               const Place& place) {
    // With no sprite the words are all that shows, but the whole of `place` still takes touches.
    return WithLabel(PictureButton(parent, std::move(name), {}, place), words, style, Fill());
}

LabelledButtonParts IconButton(Parent parent, std::string name, std::string_view icon, const Words& caption,
                               const Place& place) {
    return WithLabel(PictureButton(parent, std::move(name), icon, place), caption, Heading(32).OneLine(),
                     BottomBand(2, 46, -22));
}

LabelledButtonParts Tab(Parent parent, std::string name, const Words& words, bool selected,
                        const Place& place) {
    // `selected` is read once, while building. It sets both the sprite and the text colour, and
    // nothing here changes them later.
    return WithLabel(PictureButton(parent, std::move(name), selected ? "kit/tab_on" : "kit/tab_off", place),
                     words, Heading(44).Colored(selected ? kWhite : palette::kLilac).OneLine(),
                     Fill(24, 12, 24, 8));
}

ButtonParts RoundButton(Parent parent, std::string name, std::string_view glyph, Hue hue,
                        const Place& place) {
    const ButtonParts parts = BuildButton(parent, std::move(name), SpriteOf("kit/round_", hue), place,
                                          Sprite::Load("kit/round_grey"));
    const float height = parts.node.Size().y;
    // The glyph sits slightly above the middle, by 4 in a button 100 high, and takes 58 of its
    // height.
    Picture(parts.face, "Icon", glyph, At(0, height * 0.04f, height * 0.58f));
    return parts;
}

ButtonParts CloseButton(Parent parent, std::string name, const Place& place) {
    return PictureButton(parent, std::move(name), "kit/close", place);
}

ButtonParts PictureButton(Parent parent, std::string name, std::string_view sprite, const Place& place) {
    return BuildButton(parent, std::move(name), sprite, place);
}

Button& Clickable(Parent target) {
    // A button needs an image to take touches. One that is already there is used as it is, and
    // otherwise a transparent one is added. Call this once for a node, since each call adds
    // another Button.
    auto* image = target->Get<Image>();
    (image ? *image : target->Add<Image>(Sprite{}, kClear)).raycastTarget = true;
    return target->Add<Button>();
}

}  // namespace vidovaro::content
