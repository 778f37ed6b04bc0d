#pragma once

namespace vidovaro {
class Node;
}

namespace vidovaro::content {

/// The sample video and the interstitial cover.
void AddVideoPages(Node& pages);

}  // namespace vidovaro::content
