#pragma once

/// Ends the process with SIGKILL at an exact point, to show what the save survives.
namespace vidovaro::playtest {

/// In the frame that is `frames` from now, after its logic and before its commit.
void KillInFrame(int frames);
/// Straight after the save's files have been written to `writes` more times. A commit takes several writes
/// and then a sync, so this always strikes while one is being saved.
void KillAfterWrites(int writes);

}  // namespace vidovaro::playtest
