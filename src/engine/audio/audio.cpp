/*
 * Pauses all sound and keeps a clock that stands still meanwhile, by which audio sources can tell
 * when their clips end.
 */
#include "engine/audio/audio.h"

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "platform/audio/audio_output.h"

namespace vidovaro::Audio {
namespace {

// `since` is set only during a pause and holds its start; `secondsBefore` sums the finished ones.
struct Pauses {
    std::optional<double> since;
    double secondsBefore = 0;
};

Pauses& CurrentPauses() {
    static Pauses pauses;
    return pauses;
}

}  // namespace

void SetPaused(bool paused) {
    // Without this, a second pause would move the start of the first.
    if (paused == IsPaused()) return;
    Pauses& pauses = CurrentPauses();
    if (paused) {
        pauses.since = Time::RealElapsed();
    } else {
        pauses.secondsBefore += Time::RealElapsed() - *pauses.since;
        pauses.since.reset();
    }
    Engine::Current().GetPlatform().audio.SetPaused(paused);
}

bool IsPaused() {
    return CurrentPauses().since.has_value();
}

// With 3 s of earlier pauses, a pause begun at 10 holds this at 7; resumed at 15, it reads 8 at
// 16.
double Elapsed() {
    const Pauses& pauses = CurrentPauses();
    return pauses.since.value_or(Time::RealElapsed()) - pauses.secondsBefore;
}

}  // namespace vidovaro::Audio
