/*
 * Combines the groups on a node and its ancestors: one refusal is enough to block input, and
 * alphas multiply.
 */
#include "engine/graphics/canvas_group.h"

namespace vidovaro {
namespace {

const CanvasGroup* EnabledGroupOf(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    // A group that is switched off counts as absent, but the walk goes on above it.
    return group && group->IsComponentEnabled() ? group : nullptr;
}

bool AllGroupsAllow(const Node& start, bool CanvasGroup::*flag) {
    for (const Node* node = &start; node; node = node->Parent()) {
        if (const auto* group = EnabledGroupOf(*node); group && !(group->*flag)) return false;
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const Node& node) {
    return AllGroupsAllow(node, &CanvasGroup::interactable);
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    return AllGroupsAllow(node, &CanvasGroup::blocksRaycasts);
}

float CanvasGroup::InheritedAlpha(const Node& node) {
    const auto* group = EnabledGroupOf(node);
    // Each alpha is clamped before multiplying, so a group at 2 cannot cancel a parent's 0.5,
    // while 0.5 under 0.5 gives 0.25.
    return (group ? Clamp01(group->alpha) : 1) * (node.Parent() ? InheritedAlpha(*node.Parent()) : 1);
}

}  // namespace vidovaro
