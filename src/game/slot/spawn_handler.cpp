/*
 * Keeps a bag of spin results that runs down draw by draw and is saved after each one. The
 * constructor takes the full count of each kind from the tuning table and what is left from the
 * record. GetRandomItem then picks in proportion to what is left.
 */
#include "game/slot/spawn_handler.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/records/record_fields.h"
#include "framework/records/saver.h"
#include "game/slot/slot_rules.h"

namespace vidovaro {

VIDOVARO_RECORD_FIELDS(SpawnData, item, max, number)

namespace {

constexpr std::string_view kRecordTag = "SPAWN_DATA";

struct StoredBag {
    std::vector<SpawnData> m_spawnDatas;
};

VIDOVARO_RECORD_FIELDS(StoredBag, m_spawnDatas)

int EligibleDraws(const SpawnData& entry, bool isCashOutEnabled) {
    return isCashOutEnabled || !IsCashOutItem(entry.item) ? entry.number : 0;
}

}  // namespace

// Built at the first call, which is when the record is read.
SpawnHandler& SpawnHandler::I() {
    static SpawnHandler bag;
    return bag;
}

SpawnHandler::SpawnHandler() {
    // Only what is left comes from the record, so a damaged one cannot change the odds for good.
    const auto stored = ZupSaver::Load<StoredBag>(kRecordTag).value_or(StoredBag{}).m_spawnDatas;
    for (int value = static_cast<int>(SlotSymbol::Invalid); value < kSlotSymbolCount; ++value) {
        const auto kind = static_cast<SlotSymbol>(value);
        const int full = FullBagCount(kind);
        const auto found = std::ranges::find(stored, kind, &SpawnData::item);
        // A kind that the record lacks starts full. With a full count of 10, a stored 12 becomes
        // 10 and a stored -3 becomes 0.
        m_spawnDatas.push_back(
            {kind, full, found == stored.end() ? full : std::clamp(found->number, 0, full)});
    }
}

SlotSymbol SpawnHandler::GetRandomItem(bool isCashOutEnabled) {
    // Outside cash-out mode the bag counts as empty when only PP and AM are left, and the refill
    // then tops up those two as well.
    if (DrawsLeft(isCashOutEnabled) == 0) {
        for (SpawnData& entry : m_spawnDatas) entry.number = entry.max;
    }
    int pick = Rng().Int(0, DrawsLeft(isCashOutEnabled));
    // Treats the draws as lying end to end: with 2, 3 and 1 left, a pick of 4 drops to 2 and then
    // to -1, which takes the second kind. A kind with no eligible draws cannot bring the pick
    // below 0, so its number is not lowered.
    for (SpawnData& entry : m_spawnDatas) {
        pick -= EligibleDraws(entry, isCashOutEnabled);
        if (pick >= 0) continue;
        --entry.number;
        // Stored before the result is handed out, so a restart after that does not bring the draw
        // back.
        Save();
        return entry.item;
    }
    return SlotSymbol::Invalid;
}

void SpawnHandler::Save() const {
    ZupSaver::Save(StoredBag{m_spawnDatas}, kRecordTag);
}

int SpawnHandler::DrawsLeft(bool isCashOutEnabled) const {
    int total = 0;
    for (const SpawnData& entry : m_spawnDatas) total += EligibleDraws(entry, isCashOutEnabled);
    return total;
}

}  // namespace vidovaro
