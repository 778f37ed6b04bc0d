#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vidovaro {

/// One piece of the puzzle, with the stored count of how often it was obtained. Pieces are numbered row by
/// row from the top left.
class PuzzlePiece {
public:
    static constexpr const char* TAG = "XMAS_TREE_BOARD_1102_NODE_{0}x{1}";
    static constexpr int kPerRow = 6;
    static constexpr int kTotal = kPerRow * kPerRow;

    explicit PuzzlePiece(int index) : m_index(index) {}

    int GetIndex() const { return m_index; }
    int GetCount() const { return GetUnlockCount(m_index / kPerRow, m_index % kPerRow); }
    bool IsUnlocked() const { return GetCount() > 0; }
    /// "x2" for a piece obtained twice; empty while it is locked.
    std::string GetCountText() const;
    /// Obtains it once more.
    void Unlock() const { Unlock(m_index / kPerRow, m_index % kPerRow); }

    static std::pair<int, int> GetRowColFromIndex(int index) { return {index / kPerRow, index % kPerRow}; }
    static std::string GetPrefix(int row, int col);
    static int GetUnlockCount(int row, int col);
    static void SetUnlockCount(int row, int col, int count);
    static void Unlock(int row, int col);
    static void Unlock(int index) { PuzzlePiece(index).Unlock(); }
    static bool IsUnlocked(int index) { return PuzzlePiece(index).IsUnlocked(); }

    /// The indices, in order, of the pieces that are unlocked, or of those that are not.
    static std::vector<int> List(bool unlocked);

private:
    int m_index;
};

}  // namespace vidovaro
