#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Keeps its node's active children in rows of equal cells, from the top, centred across. One column makes
/// a list; 0 columns make a single row, which starts at the left edge when the node is fitted.
class GridLayout : public Component {
public:
    Vec2 m_cellSize{100};
    Vec2 m_spacing{0};
    Margins m_padding;
    int m_columns = 1;
    /// Sizes the node to its cells along the direction in which they grow, as scrolled content needs.
    bool m_fitNode = false;

    /// Runs by itself when enabled and after every OnFrame; call it to read the places sooner.
    void Arrange();

protected:
    /// The number of active children.
    int CellCount() const;
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

}  // namespace vidovaro
