/*
 * Lets SDL parse a WAV file held in memory, then accepts only native-endian signed 16-bit mono and
 * scales it to floats.
 */
#include "platform/audio/wave_file.h"

#include <SDL.h>

#include <span>

namespace vidovaro::platform {

std::optional<SoundData> DecodeWave(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream, whether or not loading succeeds.
    if (SDL_LoadWAV_RW(stream, 1, &format, &data, &size) == nullptr) return std::nullopt;
    // Frees SDL's buffer on each return below, including the one for an unsupported format.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1) return std::nullopt;

    SoundData sound{.sampleRate = format.freq};
    const std::span samples(reinterpret_cast<const Sint16*>(data), size / sizeof(Sint16));
    sound.samples.reserve(samples.size());
    // Maps -32768 to exactly -1 and 32767 to just under 1.
    for (const Sint16 sample : samples) sound.samples.push_back(static_cast<float>(sample) / 32768.0f);
    return sound;
}

}  // namespace vidovaro::platform
