#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "prizes/puzzle/puzzle_piece.h"

namespace vidovaro {

class Image;
class Text;

/// A piece's place on the board.
class TavrosiPuzzleBoardItem : public Component {
public:
    /// Covers the picture while the piece is locked.
    Handle<Image> m_frameImage;
    Handle<Text> m_numberText;

    void SetNode(PuzzlePiece node);
    const std::optional<PuzzlePiece>& GetNode() const { return m_node; }
    void OnNodeChanged();

private:
    std::optional<PuzzlePiece> m_node;
};

/// The puzzle's board, and the draw of its pieces.
class TavrosiPuzzleBoardHandler : public Component {
public:
    using Node = PuzzlePiece;

    static constexpr int BOARD_SIZE = Node::kPerRow;
    static constexpr int BOARD_LENGTH = Node::kTotal;
    /// While no more pieces than this are unlocked, every draw is a new one.
    static constexpr int MIN_REPEAT_COUNT = 20;
    /// The chance of a new piece after that.
    static constexpr float kNewPieceChance = 0.65f;

    /// In the order of their pieces.
    std::vector<Handle<TavrosiPuzzleBoardItem>> m_nodes;

    /// Draws a piece, stores it as obtained and answers its index.
    static int UnlockRandomNode(bool guaranteedNew);
    static std::vector<int> GetUnlockedList() { return Node::List(true); }
    static std::vector<int> GetLockedList() { return Node::List(false); }
    static int GetUnlockedCount() { return static_cast<int>(GetUnlockedList().size()); }
    static bool IsAllPiecesUnlocked() { return GetLockedList().empty(); }

    void UpdateStatus();
    std::optional<Node> GetNode(int index) const;
    TavrosiPuzzleBoardItem* GetNodeItem(int index) const;
    /// Obtains that piece once more, and answers its item; null for an index off the board.
    TavrosiPuzzleBoardItem* UnlockNode(int index);

private:
    void OnCreate() override;
};

}  // namespace vidovaro
