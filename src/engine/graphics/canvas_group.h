#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Fades its node and everything beneath it, and gates their input. Nested groups combine.
class CanvasGroup final : public Component {
public:
    /// Drawn clamped to [0, 1].
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// No group on `node` or above it forbids interaction.
    static bool AllowsInteraction(const Node& node);
    /// No group on `node` or above it lets touches pass through.
    static bool AllowsRaycasts(const Node& node);
    /// The product of the groups' alphas from `node` up.
    static float InheritedAlpha(const Node& node);
};

}  // namespace vidovaro
