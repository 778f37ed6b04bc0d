#pragma once

#include <cstdint>

namespace vidovaro {

/// Tells one show of an ad from another. Whoever asks for a show gives it an id of its own, and every
/// notification of that show carries the id back, so that the late end of one show is never taken for the end
/// of the next.
using ShowId = std::uint64_t;

/// Of no show: a load, or a show asked for without an id.
inline constexpr ShowId kNoShow = 0;

}  // namespace vidovaro
