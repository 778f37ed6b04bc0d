/*
 * Checks that pools hand out inactive copies, and what they do when none is free: reuse, grow or
 * return nothing, depending on their settings.
 */
#include "framework/pools/category_pool.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using ObjectPool = test::EngineTest;

PoolTemplate Spark() {
    return {"Spark", [](Node& parent) -> Node& { return parent.AddChild("Spark"); }};
}

TEST_F(ObjectPool, HandsOutInactiveCopiesAndGrowsOrReusesWhenAllAreBusy) {
    auto& pool = ZupObjectPool::CreatePool(Spark(), 1, nullptr, false);
    Node& first = pool.Get()->SetActive(true);
    EXPECT_EQ(first.Name(), "Spark-1");

    // With m_visual set, a full pool hands out a busy copy again. Without it, the pool grows by
    // five, from 1 to 6.
    pool.m_visual = true;
    EXPECT_EQ(pool.Get(), &first);
    pool.m_visual = false;
    EXPECT_NE(pool.Get(), &first);
    EXPECT_EQ(pool.Owner().ChildCount(), 6);

    pool.DisableAll();
    EXPECT_EQ(pool.Get(), &first);
    pool.ResetPool(2, false);
    EXPECT_EQ(pool.Owner().ChildCount(), 2);
}

TEST_F(ObjectPool, WithoutAutoReturnCopiesAreTakenOutAndAFullPoolDestroysMore) {
    auto& pools = NewNode().Add<ZupCategoryPool>();
    pools.m_templates = {Spark()};
    // One copy and no growth: a copy that is handed out leaves the pool, so the second request
    // comes back empty.
    pools.m_poolSettings = {.m_count = 1, .m_step = 0, .m_autoReturn = false};
    pools.CreatePools();

    Node* taken = pools.Get("Spark");
    ASSERT_TRUE(taken);
    EXPECT_FALSE(pools.Get("Spark"));
    EXPECT_FALSE(pools.Get("Smoke"));

    Node& stranger = NewNode();
    pools.Return("Spark", taken);
    // The returned copy has filled the only place, so the pool destroys this extra node.
    pools.Return("Spark", &stranger);
    EXPECT_TRUE(stranger.IsDestroyed());
    EXPECT_EQ(pools.Get("Spark"), taken);
}

}  // namespace
}  // namespace vidovaro
