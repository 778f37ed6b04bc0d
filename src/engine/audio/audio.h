#pragma once

/// What applies to all audio sources at once.
namespace vidovaro::Audio {

/// Holds every sound where it is, also those started while paused.
void SetPaused(bool paused);
bool IsPaused();

/// The real seconds since start-up in which audio was not paused.
double Elapsed();

}  // namespace vidovaro::Audio
