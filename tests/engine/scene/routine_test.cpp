/*
 * Runs coroutines on a component and checks in which frame each wait ends and what stops them. The
 * small routines report through references to the tests' own variables, which must outlive them.
 * Each test starts routines or timers on the fixture's host, runs frames, then reads those
 * variables.
 */
#include <gmock/gmock.h>

#include "engine/core/http.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using testing::ElementsAre;

class RoutineTest : public test::EngineTest {
protected:
    Handle<Component> m_host = NewNode().Add<Component>();
};

Routine NoteFrames(std::vector<std::int64_t>& frames, const bool& flag) {
    const auto isSet = [&flag] { return flag; };
    for (const Wait& wait :
         std::array{NextFrame(), EndOfFrame(), EndOfFrame(), Seconds(0.5f), Until(isSet), Until(isSet)}) {
        co_await wait;
        frames.push_back(Time::FrameCount());
    }
}

Routine Count(int& count) {
    // Counts after each wait, so three frames give 3.
    for (;; ++count) co_await NextFrame();
}

Routine CountWithin(int& count) {
    co_await Count(count);
}

Routine AddOne(int& count) {
    ++count;
    co_return;
}

Routine AddMany(int& count, int many) {
    for (int i = 0; i < many; ++i) co_await AddOne(count);
}

Routine DestroyOwnNode(Component& host, int& reached) {
    // Too long for a string's inline buffer, so reading its size after Destroy relies on the
    // routine's locals living on until its next wait.
    const std::string local(100, 'x');
    co_await NextFrame();
    host.Owner().Destroy();
    reached = static_cast<int>(local.size());
    co_await NextFrame();
    reached = -1;
}

Routine FetchBody(std::string& body) {
    const platform::HttpRequest request{.url = "http://localhost/hello"};
    platform::HttpResponse response;
    co_await Fetch(request, response);
    body = response.body;
}

TEST_F(RoutineTest, EachWaitEndsInTheRightFrame) {
    std::vector<std::int64_t> frames;
    bool flag = false;
    m_host->StartRoutine(NoteFrames(frames, flag));
    RunFrames(40);
    flag = true;
    RunFrames(2);
    // The second EndOfFrame is asked for at the end of frame 1, so it ends in frame 2. Half a
    // second is 30 frames, hence 32. The flag is set after frame 40, and the last wait, already
    // met, passes within frame 41.
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 32, 41, 41));
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesForGoodButNotTimers) {
    int count = 0;
    bool fired = false;
    const TaskId routine = m_host->StartRoutine(CountWithin(count));
    m_host->After(0.5f, [&] { fired = true; });
    m_host->CancelTimer(m_host->After(0.1f, [] { FAIL() << "a cancelled timer fired"; }));
    RunFrames(3);
    m_host->Owner().Reactivate();
    m_host->Owner().SetActive(false);
    // Started on an inactive host, this must not run at all, or the count would be 4.
    m_host->StartRoutine(AddOne(count));
    RunSeconds(1);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(m_host->IsRoutineRunning(routine));
    EXPECT_TRUE(fired);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnNode) {
    int reached = 0;
    m_host->StartRoutine(DestroyOwnNode(*m_host, reached));
    m_host->After(0.1f, [] { FAIL() << "the timer of a destroyed component fired"; });
    RunSeconds(1);
    EXPECT_EQ(reached, 100);
    EXPECT_FALSE(m_host);
}

TEST_F(RoutineTest, AwaitsThatNeverYieldAFrameDoNotFillTheStack) {
    int count = 0;
    // No frame is run here: all the awaits finish inside this call, so resuming each one nested in
    // the last would overflow the stack.
    m_host->StartRoutine(AddMany(count, 500'000));
    EXPECT_EQ(count, 500'000);
}

TEST_F(RoutineTest, AReplyReachesOnlyARoutineThatStillWaits) {
    m_http.Serve("/hello", test::FakeHttp::Success("hi"));
    std::string kept;
    std::string dropped;
    m_host->StartRoutine(FetchBody(kept));
    // Stopped while its request is pending, this routine must leave its string empty even after
    // replies arrive.
    m_host->StopRoutine(m_host->StartRoutine(FetchBody(dropped)));
    m_http.hanging = true;
    RunFrames(2);
    m_http.hanging = false;
    RunFrames(2);
    EXPECT_EQ(kept, "hi");
    EXPECT_EQ(dropped, "");
}

}  // namespace
}  // namespace vidovaro
