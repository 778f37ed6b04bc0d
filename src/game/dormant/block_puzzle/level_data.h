#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vidovaro {

/// A named grid of numbers, as a designer authors it.
struct GridAsset {
    std::string name;
    int ID = -1;
    std::vector<int> GRID;

    /// `fallback` outside the grid, and for a cell of 0.
    int GetNumber(int index, int fallback) const;

protected:
    /// The number that is left of the name without `word`, if that is one.
    std::optional<int> NumberInName(std::string_view word) const;
};

/// A level of the block puzzle, named like "Level12".
struct LevelEntity : GridAsset {
    int ROW = 5;
    int COL = 5;
    int GOAL = 2;
    int MOVES = 50;
    std::vector<int> GOALS;

    std::optional<int> GetIDFromName() const { return NumberInName("Level"); }
};

/// An authored block, named like "Block3".
struct BlockData : GridAsset {
    int MAX = 5;

    std::optional<int> GetIDFromName() const { return NumberInName("Block"); }
};

/// The block puzzle's measures and its built-in shapes.
namespace Config {

inline constexpr float CELL_SIZE = 0.82f;
inline constexpr float CELL_SCALE_SMALL = 0.5f;
inline constexpr float CELL_SCALE_SELECTION = 0.9f;
inline constexpr float CELL_SCALE_NORMAL = 1.0f;
inline constexpr float SCREEN_HEIGHT = 16.0f;
inline constexpr float SCREEN_WIDTH = 9.6f;

enum class BlockType {
    Single,
    Upright2,
    Flat2,
    Upright3,
    Flat3,
    Upright4,
    Flat4,
    Upright5,
    Flat5,
    Square2,
    Square3,
    Block2x3,
    Count
};

/// Indexed by column, then by row; 1 is a filled cell.
using ShapeGrid = std::vector<std::vector<int>>;

/// Nothing for a value that names no type.
std::optional<ShapeGrid> GetArrayBlockFromType(BlockType type);

/// There is no board, so both give its origin.
inline Vec2 ConvertCellPositionWorldToBoard(Vec2 /*worldPosition*/) {
    return Vec2{0};
}
inline Vec2 ConvertCellPositionBoardToWorld(Vec2 /*boardPosition*/) {
    return Vec2{0};
}

}  // namespace Config
}  // namespace vidovaro
