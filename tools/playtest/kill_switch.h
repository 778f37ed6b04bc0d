#pragma once

/// Ends the process with SIGKILL at an exact point, or makes the disk refuse writes, to show what the save
/// survives.
namespace vidovaro::playtest {

/// In the frame that is `frames` from now, after its logic and before its commit.
void KillInFrame(int frames);
/// Straight after the save's files have been written to `writes` more times. A commit takes several writes
/// and then a sync, so this always strikes while one is being saved.
void KillAfterWrites(int writes);
/// While `full`, every write of the process to a file fails, as on a full disk.
void FillDisk(bool full);

}  // namespace vidovaro::playtest
