/*
 * Places the active children in child order, filling each row before the one below. Inactive
 * children take no cell, so the rest close up. Positions are measured from the node's top centre
 * with y pointing up, so rows go toward negative y.
 */
#include "engine/ui/grid_layout.h"

namespace vidovaro {

int GridLayout::CellCount() const {
    const Node& node = Owner();
    int count = 0;
    for (int i = 0; i < node.ChildCount(); ++i) count += node.Child(i).IsActive() ? 1 : 0;
    return count;
}

void GridLayout::Arrange() {
    Node& node = Owner();
    const int count = CellCount();
    const bool singleRow = m_columns <= 0;
    const int columns = singleRow ? std::max(count, 1) : m_columns;
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = m_cellSize + m_spacing;
    // The last cell has no spacing after it: 3 columns of 100 with spacing 10 span 330 - 10 = 320.
    // Without rows the height would fall below 0, hence the floor.
    const Vec2 extent = glm::max(pitch * Vec2{columns, rows} - m_spacing, Vec2{0});
    if (m_fitNode) {
        const Vec2 fitted = extent + Vec2{m_padding.left + m_padding.right, m_padding.top + m_padding.bottom};
        node.SetSize(singleRow ? Vec2{fitted.x, node.Size().y} : Vec2{node.Size().x, fitted.y});
    }

    const Vec2 topLeft{(m_padding.left - m_padding.right - extent.x) / 2, -m_padding.top};
    for (int i = 0, cell = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.IsActive()) continue;
        const int row = cell / columns;
        const Vec2 bottomLeft = topLeft + pitch * Vec2{cell % columns, -row} - Vec2{0, m_cellSize.y};
        child.SetAnchor({0.5f, 1})
            .SetSizeDelta(m_cellSize)
            .SetPosition(bottomLeft + m_cellSize * child.Pivot());
        ++cell;
    }
}

}  // namespace vidovaro
