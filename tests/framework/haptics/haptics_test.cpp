/*
 * Plays each haptic call against a recording vibrator and compares the steps, each a duration and
 * an amplitude.
 */
#include "framework/haptics/haptics.h"

#include "support/engine_test.h"

namespace vidovaro {
namespace {

using HapticsTest = test::EngineTest;
using Steps = std::vector<platform::Vibration::Step>;

TEST_F(HapticsTest, EachKindPlaysItsWaveformOnceAndOnlyWhileTheSwitchIsOn) {
    const std::pair<void (*)(), Steps> cases[] = {
        {Haptics::Selection, {{20, 40}}},
        {Haptics::Light, {{20, 40}}},
        {Haptics::Medium, {{40, 120}}},
        {Haptics::Heavy, {{80, 255}}},
        {Haptics::Vibrate, {{40, 255}}},
        {Haptics::Default, {{400, 255}}},
        {Haptics::Success, {{0, 0}, {20, 40}, {20, 0}, {80, 255}}},
        {Haptics::Warning, {{0, 0}, {80, 255}, {20, 0}, {40, 120}}},
        {Haptics::Failure, {{0, 0}, {40, 120}, {20, 0}, {40, 120}, {20, 0}, {80, 255}, {20, 0}, {20, 40}}},
    };
    for (const auto& [play, steps] : cases) {
        m_vibrator.played.clear();
        // Off comes first and on second, so a single recorded waveform shows that the call stayed
        // silent while the switch was off.
        for (const bool on : {false, true}) {
            Haptics::SetVibrateSwitch([on] { return on; });
            play();
        }
        EXPECT_EQ(m_vibrator.played, std::vector{platform::Vibration{steps}});
    }
}

TEST_F(HapticsTest, AnOldDeviceKeepsTheTimingsWithoutAmplitudes) {
    m_vibrator.apiLevel = 25;
    Haptics::Light();
    Haptics::Warning();
    // Android has amplitude control only from API level 26. Below it each vibrating step becomes
    // 255, such as {20, 40} to {20, 255}, while pauses keep their 0.
    EXPECT_EQ(m_vibrator.played.at(0).steps, (Steps{{20, 255}}));
    EXPECT_EQ(m_vibrator.played.at(1).steps, (Steps{{0, 0}, {80, 255}, {20, 0}, {40, 255}}));
}

}  // namespace
}  // namespace vidovaro
