#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/graphics/renderer.h"
#include "platform/store.h"
#include "support/fake_device.h"
#include "support/fake_http.h"

namespace vidovaro::test {

/// A running engine on fakes, at 60 virtual frames a second, in a window where a pixel is a canvas unit.
/// The game keeps static state, so each test needs a process of its own, as CTest gives it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    /// `settingsJson` replaces members of the bundled settings, in which every host is a loopback name.
    explicit EngineTest(std::string_view settingsJson = "{}", int utcOffsetSeconds = 0);

    /// A node that is active in the scene.
    static Node& NewNode(std::string name = "Node");
    /// A new node that enters the scene only once `build` has set it up.
    static Node& Build(const std::function<void(Node&)>& build);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when `seconds` pass without the condition holding.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Each of these runs one frame. Points are in world units.
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    void Send(platform::InputEvent event);

    void Tap(Vec2 point);
    void Tap(const Node& node) { Tap(node.WorldBounds().Center()); }

    platform::VirtualClock m_clock;
    platform::MemoryStore m_store;
    FakeHttp m_http;
    FakeDevice m_device;
    FakeVibrator m_vibrator;
    platform::NullRenderer m_renderer;
    platform::SilentAudioOutput m_audio;
    /// Reset it to quit, or emplace another on other parts.
    std::optional<Engine> m_engine;
};

}  // namespace vidovaro::test
