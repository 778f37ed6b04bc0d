#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vidovaro {

/// Nothing on this node or beneath it is drawn, or touched, outside its rectangle. A turned node clips to
/// the upright box around it.
class ClipRect final : public Component {
public:
    /// Moves each edge inward.
    Margins padding;

    /// What it lets through, given its node's transform and rectangle.
    Rect WorldRect(const Affine& localToWorld, const Rect& rect) const;

    /// The world rectangle to which `node` is clipped; nothing when it is not.
    static std::optional<Rect> Around(const Node& node);
};

}  // namespace vidovaro
