#pragma once

#include <vector>

#include "game/slot/slot_symbol.h"

namespace vidovaro {

/// The draws of one kind in the bag.
struct SpawnData {
    SlotSymbol item = SlotSymbol::Invalid;
    int max = 0;
    /// What is left of `max`.
    int number = 0;
};

/// The stored bag of spin results. Results are drawn without being put back, and an empty bag refills.
class SpawnHandler {
public:
    static SpawnHandler& I();

    /// Reads the stored bag, or makes a full one.
    SpawnHandler();

    /// Pearl and Amber stay in the bag unless `isCashOutEnabled`.
    SlotSymbol GetRandomItem(bool isCashOutEnabled);
    void Save() const;

private:
    int DrawsLeft(bool isCashOutEnabled) const;

    std::vector<SpawnData> m_spawnDatas;
};

}  // namespace vidovaro
