#pragma once

namespace vidovaro::bench {

/// Auto-spins for a game hour and prints the memory in use every five minutes. Throws if it keeps growing.
void Soak();

}  // namespace vidovaro::bench
