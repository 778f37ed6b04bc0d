/*
 * Checks a weighted random choice whose weights recover after a result is drawn, and a stat that
 * is kept within bounds. The choice becomes predictable through extreme weights: a result has
 * either no weight at all or so much that the others stand no chance. A test can therefore compare
 * whole strings of draws.
 */
#include "framework/dormant/markers.h"
#include "framework/dormant/stats/entity_stat.h"
#include "framework/dormant/stats/stat_func.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

class StatFuncTest : public test::EngineTest {
protected:
    /// 'a' is all but certain once it has recovered, which takes a second or three draws.
    StatFuncTest() {
        m_chooser.AddResult({{0, 1e9f, 9.9f, 10, 3, 3}, 'a'});
        // An invalid result must not be drawn, so no expected string has an "x".
        m_chooser.AddResult({{.m_bInvalidResult = true}, 'x'});
        m_chooser.AddResult({{}, 'b'});
    }

    std::string Draw(int count) {
        std::string drawn;
        while (count-- > 0) drawn += m_chooser.TestStat()->m_value;
        return drawn;
    }

    StatFunc<char> m_chooser;
};

TEST_F(StatFuncTest, AWeightRecoversByTheChosenMeasure) {
    m_chooser.SetType(STAT_TYPE::STAT_TEST);
    // Counted in draws, "a" returns after three others, on each fourth draw.
    EXPECT_EQ(Draw(8), "bbbabbba");

    m_chooser.SetType(STAT_TYPE::STAT_TIME);
    EXPECT_EQ(Draw(5), "bbbbb");
    m_clock.Advance(1);
    EXPECT_EQ(Draw(2), "ab");

    m_chooser.SetType(STAT_TYPE::STAT_COMBO);
    m_clock.Advance(1);
    // Either measure is enough here: the elapsed second brings the first "a", three draws the
    // next.
    EXPECT_EQ(Draw(5), "abbba");

    m_chooser.SetType(STAT_TYPE::STAT_NORMAL);
    m_clock.Advance(1);
    EXPECT_EQ(Draw(5), "bbbbb");
    m_chooser.Clear();
    EXPECT_EQ(m_chooser.TestStat(), nullptr);
}

TEST(EntityStatTest, StaysInBoundsAndIsSpentOnlyAtZero) {
    EntityStat stat{0.5f, 10, 4};
    stat.Add(100);
    EXPECT_TRUE(stat.IsReachMax());
    // 10 less 100 stops at the lower bound of 0.5, which does not yet count as spent.
    stat.Minus(100);
    EXPECT_EQ(stat.m_fCurrValue, 0.5f);
    EXPECT_FALSE(stat.IsReachMin());
    stat.FloorValue();
    EXPECT_TRUE(stat.IsReachMin());
}

}  // namespace
}  // namespace vidovaro
