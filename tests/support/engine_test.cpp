/*
 * Builds an engine on fakes and drives it frame by frame, so that a test decides how much time
 * passes. The methods that let time pass all go through RunFrames, which moves the virtual clock
 * and the engine by the same step. Input reaches the engine as events, each followed by a frame in
 * which it can take effect.
 */
#include "support/engine_test.h"

#include "engine/core/screen.h"

namespace vidovaro::test {
namespace {

using Phase = platform::PointerEvent::Phase;

constexpr std::uint64_t kSeed = 1;

platform::PointerEvent PointerAt(Phase phase, Vec2 worldPoint) {
    const Vec2 point = Screen::ToWindow(Screen::FromWorld(worldPoint));
    return {phase, point.x, point.y};
}

}  // namespace

EngineTest::EngineTest(std::string_view settingsJson, int utcOffsetSeconds)
    : m_clock(platform::VirtualClock::kDefaultUtcMillis, utcOffsetSeconds) {
    // The hosts are set first and the test's JSON is merged last, so a test can still replace
    // them.
    Settings settings = Settings::Bundled();
    for (const char* host : {"timeHost", "rewardRulesHost", "logHost"})
        settings.SetText(host, "http://localhost");
    settings.Merge(settingsJson, "the test's settings");
    m_engine.emplace(Platform{m_clock, m_store, m_http, m_device, m_vibrator, m_renderer, m_audio},
                     std::move(settings), kSeed, Screen::kReferenceSize);
}

Node& EngineTest::NewNode(std::string name) {
    return Scenes::Root().AddChild(std::move(name));
}

Node& EngineTest::Build(const std::function<void(Node&)>& build) {
    const Prefab prefab = [&build](Node& parent) -> Node& {
        Node& node = parent.AddChild("Node");
        build(node);
        return node;
    };
    return Instantiate(prefab, Scenes::Root());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_clock.Advance(kFrame);
        m_engine->RunFrame(kFrame);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds, because kFrame as a float is slightly more than 1/60: one second gives about
    // 59.999997 frames, which truncation would turn into 59.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before each frame and again at the end, so it must bear repeated
    // calls. One that holds at once runs no frame, and 30 seconds allow 1800.
    for (auto frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

void EngineTest::PointerDown(Vec2 point) {
    Send(PointerAt(Phase::Down, point));
}

void EngineTest::PointerMove(Vec2 point) {
    Send(PointerAt(Phase::Move, point));
}

void EngineTest::PointerUp(Vec2 point) {
    Send(PointerAt(Phase::Up, point));
}

void EngineTest::Send(platform::InputEvent event) {
    m_engine->HandleEvent(std::move(event));
    RunFrames();
}

void EngineTest::Tap(Vec2 point) {
    PointerDown(point);
    PointerUp(point);
}

}  // namespace vidovaro::test
