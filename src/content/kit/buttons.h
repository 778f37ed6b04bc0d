#pragma once

#include "content/kit/widgets.h"
#include "engine/ui/button.h"

namespace vidovaro::content {

/// A button sinks while it is pressed and turns grey while it is not interactable. Its page hears its
/// clicks by name. `node` carries the Button and an unseen Image that takes the touches.
struct ButtonParts {
    Node& node;
    Button& button;
    /// What sinks and turns grey. Put decorations on it.
    Image& face;
};

struct LabelledButtonParts {
    Node& node;
    Button& button;
    Image& face;
    Text& label;
};

/// A glossy button, with an icon at the left of its label when one is named.
LabelledButtonParts TextButton(Parent parent, std::string name, const Words& words, Hue hue,
                               const Place& place, std::string_view icon = {});
/// The button that plays a rewarded video. It shakes its head, as a VideoAdButtonBehavior, when there is
/// none.
LabelledButtonParts VideoButton(Parent parent, std::string name, const Words& words, const Place& place,
                                Hue hue = Hue::Blue);
/// Words alone, for the lesser choice of a dialog.
LabelledButtonParts LinkButton(Parent parent, std::string name, const Words& words, const LabelStyle& style,
                               const Place& place);
/// A picture with a caption over its lower edge.
LabelledButtonParts IconButton(Parent parent, std::string name, std::string_view icon, const Words& caption,
                               const Place& place);
LabelledButtonParts Tab(Parent parent, std::string name, const Words& words, bool selected,
                        const Place& place);

ButtonParts RoundButton(Parent parent, std::string name, std::string_view glyph, Hue hue, const Place& place);
ButtonParts CloseButton(Parent parent, std::string name, const Place& place);
/// Any sprite as a button, such as "kit/card". With an empty `sprite` it shows only what is put on its face.
ButtonParts PictureButton(Parent parent, std::string name, std::string_view sprite, const Place& place);

/// Makes a node's rectangle a button, with no look and no touch margin.
Button& Clickable(Parent target);

}  // namespace vidovaro::content
