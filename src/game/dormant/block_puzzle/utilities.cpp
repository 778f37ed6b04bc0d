/*
 * Stateless helpers for waiting, scene changes, URL text, shuffling and stored instants. StoreTime
 * and GetTime are a pair: one writes an instant as decimal text, the other reads it back and
 * answers the fallback for text that it cannot use.
 */
#include "game/dormant/block_puzzle/utilities.h"

#include <cctype>
#include <numeric>

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "sdk/core/text_fields.h"

namespace vidovaro::Utilities {
namespace {

/// The end of the year 9999. A double holds every count up to here exactly.
constexpr double kLatestMilliseconds = 253'402'300'799'999;

}  // namespace

Routine CRWaitForRealSeconds(float seconds) {
    // Zero or negative seconds end the loop before its first wait.
    const double end = Time::RealElapsed() + seconds;
    while (Time::RealElapsed() < end) co_await NextFrame();
}

void GoToScene(const std::string& name) {
    Scenes::Load(name, LoadMode::Single);
}

std::string EscapeURL(std::string_view text) {
    constexpr std::string_view kUnreserved = "-_.~";
    std::string escaped;
    for (const char c : text) {
        // std::isalnum is undefined for a negative char, hence the unsigned step. The UTF-8 bytes
        // C3 A9 become "%C3%A9".
        const int byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) || kUnreserved.find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : Format("%{0:X2}", byte);
    }
    return escaped;
}

std::vector<int> GenerateShuffleIndices(int count) {
    std::vector<int> indices(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    // Each place swaps with itself or a later one, so settled places stay put. A negative count
    // gives an empty list.
    for (int i = 0; i < count; ++i)
        std::iter_swap(indices.begin() + i, indices.begin() + Rng().Int(i, count));
    return indices;
}

void StoreTime(std::string_view key, DateTime time) {
    Prefs::SetString(key, std::to_string(time.time_since_epoch().count()));
}

DateTime GetTime(std::string_view key, DateTime fallback) {
    const auto count = ParseFiniteNumber(Prefs::GetString(key));
    // Checked before the cast, because a double outside the integer's range has no defined
    // conversion.
    if (!count || *count < 0 || *count > kLatestMilliseconds) return fallback;
    return DateTime(TimeSpan(static_cast<TimeSpan::rep>(*count)));
}

}  // namespace vidovaro::Utilities
