#pragma once

#include "engine/ui/grid_layout.h"
#include "framework/layout/screen_resize.h"

namespace vidovaro {

class CanvasScaler;

/// Matches the board's canvas less to the screen's height, the narrower than 9:16 the screen is.
class GameBoardSizeHelper : public OnScreenResize {
public:
    float m_baseSize = 1;
    float m_factor = 0.4f;
    /// The scaler on the same node when it is not set.
    Handle<CanvasScaler> m_canvas;

    void OnResize() override;
};

/// A grid whose cells are sized to fill its node, in a fixed number of columns or else of rows.
class AutoGridLayout : public GridLayout {
public:
    bool m_IsColumn = false;
    int m_Column = 1;
    int m_Row = 1;

    void SetCol(int columns) { m_Column = columns; }
    void SetRow(int rows) { m_Row = rows; }

protected:
    void OnEnable() override { FitCells(); }
    void OnLateFrame() override { FitCells(); }

private:
    void FitCells();
};

}  // namespace vidovaro
