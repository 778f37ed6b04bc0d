#pragma once

#include <string_view>

#include "content/kit/place.h"
#include "content/kit/style.h"
#include "engine/graphics/image.h"

namespace vidovaro {
class ScrollView;
class TextInput;
class ZupText;
}  // namespace vidovaro

namespace vidovaro::content {

// Pictures and words

/// Keeps its proportions, unless the sprite is nine-sliced. With an empty `sprite`, code sets it.
Image& Picture(Parent parent, std::string name, std::string_view sprite, const Place& place);
Image& Picture(Parent parent, std::string_view sprite, const Place& place);
/// A rounded rectangle of one colour.
Image& Shape(Parent parent, std::string name, Color color, const Place& place);

/// Shrinks to fit its place; give it 1.3 times the text size for each line.
Text& Label(Parent parent, std::string name, const Words& words, const LabelStyle& style, const Place& place);
Text& Label(Parent parent, const Words& words, const LabelStyle& style, const Place& place);
/// For fields that hold a ZupText.
ZupText& Wrapped(Text& label);

// Surfaces

enum class Tone { Light, Dark };
enum class CardTone { Cream, Gold, Purple };

/// A framed board that stops touches. Its frame is 40 wide, and 60 at the bottom.
Node& Panel(Parent parent, std::string name, const Place& place, Tone tone = Tone::Light);
/// A hollow in a panel.
Node& Well(Parent parent, std::string name, const Place& place, Tone tone = Tone::Light);
/// A raised tile: a row of a list or a cell of a grid.
Node& Card(Parent parent, std::string name, const Place& place, CardTone tone = CardTone::Cream);
/// A speech bubble whose tail points down, `tailX` from its middle.
Node& Bubble(Parent parent, std::string name, const Place& place, float tailX = 0);
/// A title on a red ribbon; 170 high by nature.
Text& Ribbon(Parent parent, const Words& title, const Place& place);

// Readouts

struct Labelled {
    Node& node;
    Text& label;
};

/// A dark pill with a text on it.
Labelled Plate(Parent parent, std::string name, const Words& words, const Place& place);
/// A red dot with a count or a sign.
Labelled Badge(Parent parent, std::string name, const Words& words, const Place& place);

struct CounterParts {
    Node& node;
    Text& label;
    Image& icon;
};

/// A plate with an icon over its left end and an empty label.
CounterParts Counter(Parent parent, std::string name, std::string_view icon, const Place& place);

enum class MeterTone { Green, Gold, Blue, Pink };

struct MeterParts {
    Node& node;
    /// Set its `fillAmount`, which starts at 0.
    Image& fill;
    /// Empty, over the bar.
    Text& label;
};

MeterParts Meter(Parent parent, std::string name, const Place& place, MeterTone tone = MeterTone::Green);

// Containers and input

/// Rows of equal cells, filled from the top and centred across. With 0 columns, one row.
struct Cells {
    Vec2 size;
    int columns = 1;
    float gap = 16;
};

/// Arranges its active children; build each with `At(0, 0, width, height)` of a cell.
Node& Grid(Parent parent, std::string name, const Cells& cells, const Place& place);

struct ListParts {
    ScrollView& view;
    /// The parent of the cells.
    Node& content;
};

/// A clipped Grid that scrolls: down, or sideways when it is one row.
ListParts List(Parent parent, std::string name, const Cells& cells, const Place& place);

TextInput& TextField(Parent parent, std::string name, const Words& placeholder, const Place& place);

}  // namespace vidovaro::content
