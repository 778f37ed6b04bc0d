#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"
#include "support/game_test.h"

namespace vidovaro::test {

/// Whether the rectangles share more than an edge.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Windows of the tallest, the reference and the widest shape that the canvas fits, for a test of a layout
/// that takes the window's size as its parameter.
inline auto WindowShapes() {
    return testing::Values(Vec2{1080, 2340}, Vec2{1080, 1920}, Vec2{1440, 1920});
}

/// Names each case after its window, such as "1080x1920".
inline std::string WindowName(const testing::TestParamInfo<Vec2>& window) {
    return std::to_string(static_cast<int>(window.param.x)) + "x" +
           std::to_string(static_cast<int>(window.param.y));
}

/// The whole game with prizes on, in a window of the case's shape.
class GameInWindow : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        m_engine->SetWindowSize(GetParam());
        BeforeLaunch();
        Launch(Prizes::On);
    }

    /// Prepares the store.
    virtual void BeforeLaunch() {}
};

}  // namespace vidovaro::test
