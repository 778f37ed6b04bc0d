#pragma once

namespace vidovaro {
class Node;
}

namespace vidovaro::content {

/// The puzzle, its wallet, and the announcement of a piece.
void AddPuzzlePages(Node& pages);
/// The top bar's button. It belongs in the second place of the right SideColumn, where earned pieces land.
Node& AddPuzzleButton(Node& column);

}  // namespace vidovaro::content
