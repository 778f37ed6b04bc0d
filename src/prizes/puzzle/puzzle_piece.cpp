/*
 * Keeps each piece's count in the preferences under a key made of its row and column, so index 13
 * is stored as row 2, column 1.
 */
#include "prizes/puzzle/puzzle_piece.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/prefs.h"

namespace vidovaro {

std::string PuzzlePiece::GetCountText() const {
    return IsUnlocked() ? Format("x{0}", GetCount()) : "";
}

std::string PuzzlePiece::GetPrefix(int row, int col) {
    return Format(TAG, row, col);
}

int PuzzlePiece::GetUnlockCount(int row, int col) {
    // A negative stored value reads as 0, which means locked.
    return std::max(0, Prefs::GetInt(GetPrefix(row, col)));
}

void PuzzlePiece::SetUnlockCount(int row, int col, int count) {
    Prefs::SetInt(GetPrefix(row, col), count);
}

void PuzzlePiece::Unlock(int row, int col) {
    // Saturates, because a count that wrapped to a negative number would lock the piece again.
    SetUnlockCount(row, col, SaturatingAdd(GetUnlockCount(row, col), 1));
}

std::vector<int> PuzzlePiece::List(bool unlocked) {
    std::vector<int> indices;
    for (int index = 0; index < kTotal; ++index) {
        if (IsUnlocked(index) == unlocked) indices.push_back(index);
    }
    return indices;
}

}  // namespace vidovaro
