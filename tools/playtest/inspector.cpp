/*
 * Reads the live scene to tell what is on screen and what a press would do. PathOf turns a node
 * into text and FindVisible turns text back into a node. Visibility and reach are both judged at
 * the centre of a node, the same point that a tap uses. Lists of pages come from the page handler
 * and are empty while there is none.
 */
#include "playtest/inspector.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/graphics/clip_rect.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "game/tutorial/tut_page.h"
#include "playtest/path.h"

namespace vidovaro::playtest {
namespace {

std::vector<std::string> NamesOf(const TavrosiAllUIHandler::Pages& pages) {
    std::vector<std::string> names;
    for (const TavrosiUIPage* page : pages) {
        if (page) names.push_back(page->Owner().Name());
    }
    return names;
}

// Counts the siblings of the same name that stand before the node: the first "Row" stays "Row",
// the third becomes "Row[3]". The node needs a parent, and the loop ends on finding the node among
// its children.
std::string NumberedName(const Node& node) {
    int number = 1;
    for (int index = 0; &node.Parent()->Child(index) != &node; ++index) {
        if (node.Parent()->Child(index).Name() == node.Name()) ++number;
    }
    return number == 1 ? node.Name() : node.Name() + '[' + std::to_string(number) + ']';
}

// A path starts at a page, at a child of the root, or one level below that. The root itself has no
// parent and must not be passed.
bool StartsPath(const Node& node) {
    const Node* grandparent = node.Parent()->Parent();
    return !grandparent || grandparent == &Scenes::Root() || node.Get<TavrosiUIPage>();
}

Vec2 WorldCentre(const Node& node) {
    return node.WorldBounds().Center();
}

// A node that is partly in view does not count if its centre is off screen or clipped away.
bool CentreIsInView(const Node& node) {
    const Vec2 centre = WorldCentre(node);
    const auto clip = ClipRect::Around(node);
    return Scenes::Root().LocalRect().Contains(centre) && (!clip || clip->Contains(centre));
}

// The press may land on an ancestor: a label inside a button counts through the button. A target
// without a Button counts too.
bool IsReachable(const Node& node) {
    const Node* target = PressTargetOver(node);
    const auto* button = target ? target->Get<Button>() : nullptr;
    return target && node.IsWithin(*target) && (!button || button->AcceptsInput());
}

void CollectMatches(const Node& parent, std::string_view path, std::vector<Node*>& matches) {
    for (Node* node : parent.Children()) {
        // An inactive node hides its whole subtree, so the search does not go down into it.
        if (!node->IsActiveInScene()) continue;
        // A cheap filter before PathOf, which climbs to the start of the path for each node. The
        // name is compared without its number, so "Row" passes for "Row[3]".
        const bool isNamed = path.find(node->Name()) != std::string_view::npos;
        if (isNamed && PathMatches(path, PathOf(*node)) && CentreIsInView(*node)) matches.push_back(node);
        // Children are searched even when the node itself matched or is out of view.
        CollectMatches(*node, path, matches);
    }
}

}  // namespace

std::string PathOf(const Node& node) {
    return StartsPath(node) ? NumberedName(node) : PathOf(*node.Parent()) + '/' + NumberedName(node);
}

Node* FindVisible(std::string_view path) {
    std::vector<Node*> matches;
    CollectMatches(Scenes::Root(), path, matches);
    // Pairs compare from the left, so an exact path beats reach: (true, false) wins over (false,
    // true). Among equals the first in scene order is returned.
    const auto best = std::ranges::max_element(
        matches, {}, [&](const Node* node) { return std::pair(PathOf(*node) == path, IsReachable(*node)); });
    return best == matches.end() ? nullptr : *best;
}

Vec2 CentreOf(const Node& node) {
    return Screen::ToWindow(Screen::FromWorld(WorldCentre(node)));
}

Node* PressTargetOver(const Node& node) {
    return EventSystem::Current().PressTargetAt(Screen::FromWindow(CentreOf(node)));
}

TavrosiUIPage* FindPageNamed(std::string_view className) {
    if (!TavrosiAllUIHandler::I) return nullptr;
    for (TavrosiUIPage* page : TavrosiAllUIHandler::I->Menus()) {
        if (page && page->Owner().Name() == className) return page;
    }
    return nullptr;
}

std::vector<std::string> AllPages() {
    return TavrosiAllUIHandler::I ? NamesOf(TavrosiAllUIHandler::I->Menus()) : std::vector<std::string>{};
}

std::vector<std::string> EnabledPages() {
    return TavrosiAllUIHandler::I ? NamesOf(TavrosiAllUIHandler::I->ActivedMenus())
                                  : std::vector<std::string>{};
}

// Stricter than IsReachable: the press must land on the button's own node, and its page must not
// refuse it.
std::vector<Node*> ReachableButtons() {
    std::vector<Node*> nodes;
    for (const Button* button : Scenes::FindAll<Button>()) {
        Node& node = button->Owner();
        if (button->AcceptsInput() && CentreIsInView(node) && PressTargetOver(node) == &node &&
            RefusalOf(node).empty())
            nodes.push_back(&node);
    }
    return nodes;
}

// Also empty for a node that is no button or belongs to no page. The page alone decides on the
// refusal; a showing tutorial only changes the reason given.
std::string RefusalOf(const Node& node) {
    const auto* button = node.Get<Button>();
    const auto* page = node.GetInParents<TavrosiUIPage>();
    if (!button || !page || !page->RefusesPress(*button)) return {};
    return IsTutorialShowing() ? "the tutorial" : "the page";
}

std::optional<std::pair<std::string, std::string>> TutorialHold() {
    // This check comes first because the page and its handler are dereferenced below without one.
    if (!IsTutorialShowing()) return std::nullopt;
    const TUTHandler& tutorial = *TavrosiTUTPage::I->m_handler;
    // Hidden text is given as empty, so an empty text still means that the tutorial holds the
    // screen.
    std::string text = tutorial.m_text->Owner().IsActiveInScene() ? tutorial.m_text->PlainText() : "";
    const Node* button = tutorial.GetClickButton();
    return std::pair(std::move(text), button ? PathOf(*button) : "");
}

std::vector<Node*> TurnedButtons() {
    std::vector<Node*> nodes;
    for (const Button* button : Scenes::FindAll<Button>()) {
        Node& node = button->Owner();
        if (node.Rotation() != 0 && CentreIsInView(node)) nodes.push_back(&node);
    }
    return nodes;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : Scenes::FindAll<Text>()) {
        if (!text->IsVisible()) continue;
        if (std::string plain = text->PlainText(); !plain.empty()) texts.push_back(std::move(plain));
    }
    return texts;
}

}  // namespace vidovaro::playtest
