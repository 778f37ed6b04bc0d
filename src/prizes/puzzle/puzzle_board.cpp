/*
 * Draws the puzzle's pieces and mirrors their stored counts in the board's items. The static draw
 * changes storage only, so UpdateStatus must follow for a visible board to show the result.
 */
#include "prizes/puzzle/puzzle_board.h"

#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"

namespace vidovaro {

void TavrosiPuzzleBoardItem::SetNode(PuzzlePiece node) {
    m_node = node;
    OnNodeChanged();
}

void TavrosiPuzzleBoardItem::OnNodeChanged() {
    if (!m_node) return;
    m_numberText->SetText(m_node->GetCountText());
    m_frameImage->Owner().SetActive(!m_node->IsUnlocked());
}

int TavrosiPuzzleBoardHandler::UnlockRandomNode(bool guaranteedNew) {
    const std::vector<int> locked = GetLockedList();
    const std::vector<int> unlocked = GetUnlockedList();
    // With 20 pieces unlocked the draw is sure to be new; with 21 it is new in about 65 of 100
    // cases.
    const bool isNew =
        Rng().Value() <= kNewPieceChance || guaranteedNew || std::ssize(unlocked) <= MIN_REPEAT_COUNT;
    // Neither list can be empty when picked from: repeats need more than 20 unlocked pieces, and
    // with none locked even a guaranteed draw falls back to a repeat.
    const int index = Rng().Pick(isNew && !locked.empty() ? locked : unlocked);
    Node::Unlock(index);
    return index;
}

void TavrosiPuzzleBoardHandler::OnCreate() {
    // An item's position in m_nodes becomes its piece's index.
    for (int index = 0; TavrosiPuzzleBoardItem * item : m_nodes) item->SetNode(Node(index++));
}

void TavrosiPuzzleBoardHandler::UpdateStatus() {
    for (TavrosiPuzzleBoardItem* item : m_nodes) item->OnNodeChanged();
}

std::optional<PuzzlePiece> TavrosiPuzzleBoardHandler::GetNode(int index) const {
    const TavrosiPuzzleBoardItem* item = GetNodeItem(index);
    return item ? item->GetNode() : std::nullopt;
}

TavrosiPuzzleBoardItem* TavrosiPuzzleBoardHandler::GetNodeItem(int index) const {
    return index >= 0 && index < std::ssize(m_nodes) ? m_nodes[static_cast<std::size_t>(index)].Get()
                                                     : nullptr;
}

TavrosiPuzzleBoardItem* TavrosiPuzzleBoardHandler::UnlockNode(int index) {
    TavrosiPuzzleBoardItem* item = GetNodeItem(index);
    if (!item) return nullptr;
    Node::Unlock(index);
    item->OnNodeChanged();
    return item;
}

}  // namespace vidovaro
