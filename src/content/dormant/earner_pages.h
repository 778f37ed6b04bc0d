#pragma once

namespace vidovaro {
class Node;
}

namespace vidovaro::content {

/// The pick-a-chest page, the older sign-in page and the list of its rewards.
void AddDormantEarnerPages(Node& pages);

}  // namespace vidovaro::content
