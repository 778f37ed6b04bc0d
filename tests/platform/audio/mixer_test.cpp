#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/audio/wave_file.h"

namespace vidovaro::platform {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::Pointwise;

constexpr int kRate = 4;

std::shared_ptr<const SoundData> Ramp() {
    return std::make_shared<SoundData>(SoundData{{0.1f, 0.2f, 0.3f, 0.4f}, kRate});
}

std::vector<float> Next(Mixer& mixer, std::size_t count) {
    std::vector<float> out(count, 9.0f);
    mixer.Mix(out);
    return out;
}

TEST(Mixer, AppliesEachVoiceSetting) {
    const std::pair<VoiceSettings, std::vector<float>> cases[] = {
        {{.volume = 0.5f}, {0.05f, 0.1f, 0.15f, 0.2f, 0, 0}},
        {{.pitch = 2}, {0.1f, 0.3f, 0, 0, 0, 0}},
        {{.pitch = 0.5f}, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f}},
        {{.pitch = 0}, {0, 0, 0, 0, 0, 0}},
        {{.loop = true}, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}},
        {{.pitch = 2, .delaySeconds = 0.75f}, {0, 0, 0, 0.1f, 0.3f, 0}},
    };
    for (const auto& [settings, expected] : cases) {
        Mixer mixer(kRate);
        mixer.Add(Ramp(), settings);
        EXPECT_THAT(Next(mixer, expected.size()), Pointwise(FloatNear(1e-5f), expected));
    }
}

TEST(Mixer, SumsWithinRangeAndRemovesOnlyTheNamedVoice) {
    Mixer mixer(kRate);
    std::vector<VoiceId> crowd(20);
    for (VoiceId& voice : crowd) voice = mixer.Add(Ramp(), {.loop = true});
    mixer.Add(Ramp(), {.loop = true});
    EXPECT_THAT(Next(mixer, 4), Each(testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f))));

    for (const VoiceId voice : crowd) mixer.Remove(voice);
    EXPECT_EQ(Next(mixer, 4), Ramp()->samples);
}

TEST(WaveFile, RefusesWhatIsNotAWave) {
    EXPECT_FALSE(DecodeWave(""));
    EXPECT_FALSE(DecodeWave("RIFF\xff\xff\xff\xffWAVEfmt "));
}

TEST(DeviceAudioOutput, PlaysOnWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "missing"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const auto output = MakeDeviceAudioOutput();
        const VoiceId first = output->Play(Ramp(), {.loop = true});
        output->SetPaused(true);
        output->Stop(first);
        EXPECT_NE(output->Play(Ramp(), {}), first);
    }
}

}  // namespace
}  // namespace vidovaro::platform
