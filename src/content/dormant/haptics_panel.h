#pragma once

namespace vidovaro {
class Node;
}

namespace vidovaro::content {

/// A panel with a button for each kind of haptic feedback, and one that switches them all.
Node& AddHapticsPanel(Node& parent);

}  // namespace vidovaro::content
