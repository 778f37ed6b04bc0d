/*
 * Holds what the reels have in common: the progress flags, the list of places in play and the
 * place on the pay line. Spin resets the reel and starts OnSpin, which a subclass overrides to
 * move it and to set the halted and stopped flags; the version here waits a frame and sets
 * neither. ResetMe rebuilds the list, so an id from before it may mean another place.
 */
#include "game/slot/spin_slot_entity.h"

#include <algorithm>

#include "game/slot/slot_machine.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

void SpinSlotEntity::SetOwned(SlotMachine& machine) {
    m_owned = machine;
    ResetMe();
}

void SpinSlotEntity::Spin(float delayTimer) {
    // The old routine has to end first, or it would go on moving places that the reset has just
    // laid out.
    StopAllRoutines();
    ResetMe();
    // Must follow ResetMe, which clears it. Set before the routine runs, it makes the reel busy
    // during the delay too.
    m_started = true;
    StartRoutine(OnSpin(delayTimer));
}

SlotSpinItem* SpinSlotEntity::GetClosetItem() {
    return MarkNearest([](const SlotSpinItem& place) {
        // The remainder lies between -180 and 180, so a place at 350 degrees is 10 from the line,
        // not 350.
        return std::abs(std::remainder(place.Owner().WorldRotation(), 360.0f));
    });
}

void SpinSlotEntity::ResetMe() {
    // The target symbol is not cleared, so one that is set before Spin survives the reset.
    m_started = m_spinStopped = m_stopped = false;
    m_closetItem = nullptr;
    const bool isCashOut = TavrosiPPCardHandler::IsPPEnabled();
    if (isCashOut) {
        // The reward rules count these queries; the answers are not needed.
        TavrosiPPCardHandler::GetValueWithEvent("Pearl", "WheelPP");
        TavrosiPPCardHandler::GetValueWithEvent("Amber", "WheelAM");
    }

    m_spinItems.clear();
    for (int index = 0; SlotSpinItem * place : m_spinHolderItems) {
        // The strip repeats the enum's order: place 8 shows Money again, like place 0.
        place->SetItem(static_cast<SlotSymbol>(index++ % kSlotSymbolCount));
        const bool inPlay = isCashOut || !place->IsCashOutItem();
        // The count before the insertion is the new index, so ids have no gaps: with PP out of
        // play, Shield gets id 2.
        place->m_id = inPlay ? ItemCount() : -1;
        place->m_isCurrent = false;
        place->Owner().SetActive(inPlay);
        if (inPlay) m_spinItems.emplace_back(place);
    }
    SetUpPos();
}

SlotSymbol SpinSlotEntity::GetResultItem() {
    if (!m_closetItem) m_closetItem = GetClosetItem();
    return m_closetItem ? m_closetItem->GetItem() : SlotSymbol::Invalid;
}

std::optional<int> SpinSlotEntity::GetItemIndex(SlotSymbol kind) const {
    for (const SlotSpinItem* place : m_spinItems) {
        if (place->GetItem() == kind) return place->m_id;
    }
    return std::nullopt;
}

bool SpinSlotEntity::IsCashOutIndex(int id) const {
    return id >= 0 && id < ItemCount() && m_spinItems[static_cast<std::size_t>(id)]->IsCashOutItem();
}

Routine SpinSlotEntity::OnSpin(float /*delayTimer*/) {
    co_await NextFrame();
}

SlotSpinItem* SpinSlotEntity::MarkNearest(const std::function<float(const SlotSpinItem&)>& distance) {
    if (m_spinItems.empty()) return nullptr;
    SlotSpinItem* nearest =
        std::ranges::min(m_spinItems, {}, [&](const SlotSpinItem* place) { return distance(*place); });
    for (SlotSpinItem* place : m_spinItems) place->m_isCurrent = place == nearest;
    return nearest;
}

}  // namespace vidovaro
