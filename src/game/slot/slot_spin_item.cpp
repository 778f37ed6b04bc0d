/*
 * Shows one symbol at a place on a reel and plays its glow. SlotSpinItem switches on the child of
 * the wanted kind and passes Glow on to it, and the child runs a routine that swells the picture
 * and fades out the copy.
 */
#include "game/slot/slot_spin_item.h"

#include "engine/graphics/image.h"

namespace vidovaro {

namespace {

constexpr float kFlareSeconds = 0.5f;
constexpr int kFlares = 3;

}  // namespace

void SlotItem::Glow() {
    // Ends a flare that is still running, so that two never drive the same scale.
    ResetMe();
    m_glow->sprite = m_image->sprite;
    m_glow->Owner().SetActive(true);
    StartRoutine(Flare());
}

void SlotItem::ResetMe() {
    StopAllRoutines();
    m_glow->Owner().SetActive(false);
    m_image->Owner().SetScale(1);
}

Routine SlotItem::Flare() {
    // `t` counts flares, not seconds: three of 0.5 s last 1.5 s, and t = 1.25 is a quarter of the
    // way through the second.
    for (float t = 0; t < kFlares; t += Time::Delta() / kFlareSeconds) {
        const float phase = t - std::floor(t);
        m_image->Owner().SetScale(1 + 0.15f * std::sin(kPi * phase));
        m_glow->Owner().SetScale(1 + 0.6f * phase);
        m_glow->color.a = 0.6f * (1 - phase);
        co_await NextFrame();
    }
    ResetMe();
}

void SlotSpinItem::SetItem(Item kind) {
    if (kind == m_item) return;
    m_item = kind;
    // Stays null if no child has this kind, and Glow then does nothing.
    m_slotItem = nullptr;
    for (SlotItem* child : m_items) {
        child->ResetMe();
        child->Owner().SetActive(child->m_item == kind);
        if (child->m_item == kind) m_slotItem = child;
    }
}

void SlotSpinItem::Glow() {
    if (m_slotItem) m_slotItem->Glow();
}

}  // namespace vidovaro
