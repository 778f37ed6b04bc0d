/*
 * Reads authored grids by index, takes ids out of their names, and builds the built-in shapes as
 * filled rectangles.
 */
#include "game/dormant/block_puzzle/level_data.h"

#include <array>

#include "sdk/core/text_fields.h"

namespace vidovaro {

int GridAsset::GetNumber(int index, int fallback) const {
    const int cell = index >= 0 && index < std::ssize(GRID) ? GRID[static_cast<std::size_t>(index)] : 0;
    return cell != 0 ? cell : fallback;
}

std::optional<int> GridAsset::NumberInName(std::string_view word) const {
    std::string rest = name;
    // Removes every occurrence, searching on from the same place because the rest has moved up.
    // "Level12" leaves "12".
    for (auto at = rest.find(word); at != std::string::npos; at = rest.find(word, at))
        rest.erase(at, word.size());
    return ParseWholeNumber(rest);
}

std::optional<Config::ShapeGrid> Config::GetArrayBlockFromType(BlockType type) {
    struct Extent {
        std::size_t columns;
        std::size_t rows;
    };
    // The entries follow the order of BlockType, which indexes them; a new type needs its extent
    // at the same place.
    constexpr std::array<Extent, static_cast<std::size_t>(BlockType::Count)> kExtents{
        {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {1, 4}, {4, 1}, {1, 5}, {5, 1}, {2, 2}, {3, 3}, {2, 3}}};
    if (type < BlockType::Single || type >= BlockType::Count) return std::nullopt;
    const Extent extent = kExtents[static_cast<std::size_t>(type)];
    // The outer vector holds the columns: Block2x3 becomes two columns of three ones.
    return ShapeGrid(extent.columns, std::vector(extent.rows, 1));
}

}  // namespace vidovaro
