#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/audio_output.h"

namespace vidovaro::platform {

/// Decodes the bytes of a mono 16-bit WAV file; any other content gives nothing.
std::optional<SoundData> DecodeWave(std::string_view bytes);

}  // namespace vidovaro::platform
