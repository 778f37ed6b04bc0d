#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace vidovaro {
class Node;
class TavrosiUIPage;
}  // namespace vidovaro

/// What a player would see of the running game. Nothing here changes it.
namespace vidovaro::playtest {

/// The names from the node's page, or from the top of its scene, down to the node.
std::string PathOf(const Node& node);
/// The visible object that the path names (see path.h). Of several, one that a tap would reach goes first.
Node* FindVisible(std::string_view path);
/// In window pixels from the top left.
Vec2 CentreOf(const Node& node);
/// The object that would get a press at the centre of `node`.
Node* PressTargetOver(const Node& node);

/// Enabled or not.
TavrosiUIPage* FindPageNamed(std::string_view className);
/// The class names of every page.
std::vector<std::string> AllPages();
/// Top first.
std::vector<std::string> EnabledPages();
/// Those whose page would take the press now (TavrosiUIPage::RefusesPress).
std::vector<Node*> ReachableButtons();
/// Why a press of the button would do nothing now: "the tutorial" or "the page"; empty when it would not.
std::string RefusalOf(const Node& node);
/// What the tutorial shows while it holds the screen: its text, and the path of the button that its hand
/// points at, if any. Null while it does not.
std::optional<std::pair<std::string, std::string>> TutorialHold();
/// Buttons in view that are turned from upright, as a refused one shakes its head.
std::vector<Node*> TurnedButtons();
/// Without markup.
std::vector<std::string> VisibleTexts();

}  // namespace vidovaro::playtest
