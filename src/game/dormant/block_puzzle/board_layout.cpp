/*
 * Fits the board to its surroundings: one part adjusts the canvas scaler to the screen's aspect,
 * the other recomputes cell sizes from the node's size on every late frame.
 */
#include "game/dormant/block_puzzle/board_layout.h"

#include "engine/core/screen.h"
#include "engine/graphics/canvas.h"

namespace vidovaro {
namespace {

constexpr float kReferenceAspect = 0.5625f;
/// The factor counts in full on a screen that is this much narrower.
constexpr float kAspectRange = 0.10044643f;

}  // namespace

void GameBoardSizeHelper::OnResize() {
    OnScreenResize::OnResize();
    if (!m_canvas) m_canvas = Owner().Get<CanvasScaler>();
    const float aspect = Screen::Size().x / Screen::Size().y;
    // With the default fields, a 9:16 or wider screen gives 1, and an aspect of about 0.462 or
    // less gives 1 - 0.4 = 0.6.
    m_canvas->matchWidthOrHeight =
        m_baseSize - m_factor * Clamp01((kReferenceAspect - aspect) / kAspectRange);
}

void AutoGridLayout::FitCells() {
    const int fixed = std::max(m_IsColumn ? m_Column : m_Row, 1);
    // Rounds up: 7 cells in 3 columns need (7 - 1) / 3 + 1 = 3 rows. An empty grid counts as one
    // cell, which keeps the divisor below above zero.
    const int other = (std::max(CellCount(), 1) - 1) / fixed + 1;
    m_columns = m_IsColumn ? fixed : other;
    const Vec2 cells{m_columns, m_IsColumn ? other : fixed};
    const Vec2 padding{m_padding.left + m_padding.right, m_padding.bottom + m_padding.top};
    m_cellSize = (Owner().Size() - (cells - 1.0f) * m_spacing - padding) / cells;
    Arrange();
}

}  // namespace vidovaro
