#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace vidovaro {
struct ItemOrder;
}

/// The stages that count videos against a deadline: the processing of a withdrawal, which videos speed up,
/// and the order request, which needs them. Every video counts, wherever it was watched, but only while the
/// deadline has not passed. The stages are decided when a video is counted and at launch, and by their rows
/// while shown, so that how one ends follows from what happened and when, not from where the player was.
/// All of it waits for the time service's answer in this run: the device's clock decides nothing.
namespace vidovaro::VideoDeadlines {

struct Terms {
    int videos = 0;
    /// The count of watched videos when the stage began.
    int videoBase = 0;
    DateTime deadline;
};

/// When a stage is decided, and the count of watched videos then.
struct Moment {
    DateTime at;
    int counted = 0;
};

enum class Outcome { Waiting, Watched, TimeOver };

/// The stage as of `at`, with `counted` on the watched-video counter. Every count is decided as it is made,
/// so a stage that is still open past its deadline did not have its videos in time.
Outcome Decide(const Terms& terms, int counted, DateTime at);

/// `videos`: how many end the processing early.
Terms ProcessingTerms(const ItemOrder& item, int videos);
Terms OrderRequestTerms(const ItemOrder& item);

// Store how a decided stage ends, and answer whether it changed. Nothing changes before the time service
// has answered. A processing stage that runs out goes on for a whole balance and returns the amount
// otherwise. An order request that runs out returns the amount, or starts a new day at `moment` when
// `restarts`, which counts the videos after `moment.counted`. A return waits while the amount cannot be
// paid back: when neither the stored order nor `fallback` says it, or in the normal wallet without the
// reward rules' configuration.

bool EndProcessing(const ItemOrder& item, Outcome outcome, std::optional<float> fallback);
bool EndOrderRequest(const ItemOrder& item, Outcome outcome, bool restarts, std::optional<float> fallback,
                     const Moment& moment);

/// Decides every open stage in the store, as of now. Call it at launch, once the reward rules have answered.
void DecideAll();
/// A video has just been counted. A stage whose deadline had passed ends without it, and a new day counts it.
/// Before the time service has answered in this run, the video is stored, with its moment as best known on
/// the service's clock (`TavrosiTimeHandler::EstimatedNow`, and never before the video stored before it), to
/// wait for an answer in this run or a later one.
void OnVideoCounted();
/// The time service has answered: decides what the stored videos reached, each once, in the order they came
/// and at their moments (exactly, for those of this run), and then everything as of now. It forgets them in
/// the same frame.
void OnServerTime();

}  // namespace vidovaro::VideoDeadlines
