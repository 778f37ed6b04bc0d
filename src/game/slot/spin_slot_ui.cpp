/*
 * Moves the reel in counted steps, three to a symbol, and derives every position from the step in
 * Scroll. OnSpin runs up, lets PlanStop choose the stop, brakes, halts, and waits for the other
 * reels before it shows the result. The waits ask the machine, so SetOwned must come before a
 * spin.
 */
#include "game/slot/spin_slot_ui.h"

#include "engine/core/random.h"
#include "framework/sound/sound_manager.h"
#include "game/slot/slot_machine.h"
#include "prizes/record/dumbrel_user_data.h"

namespace vidovaro {

namespace {

constexpr int kStepsPerItem = 3;
constexpr float kSpeedFactor = 0.35f;
constexpr float kRunUpInterval = 0.0225f;
constexpr float kResumeDelay = 0.15f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kTickVolume = 0.4f;

/// The duration of step `n` of the `steps` that bring the reel to rest.
float BrakingSeconds(int n, int steps) {
    struct Stage {
        float from;
        float interval;
    };
    float interval = kRunUpInterval;
    for (const Stage stage : {Stage{0.25f, 0.05f}, {0.5f, 0.1f}, {0.75f, 0.15f}, {0.95f, 0.2f}}) {
        // The last stage that applies wins. Of 39 steps a quarter is 9.75, rounded to 10, so n =
        // 11 is the first at 0.05.
        if (n > std::lrint(static_cast<float>(steps) * stage.from)) interval = stage.interval;
    }
    return interval * kSpeedFactor * 0.75f;
}

bool IsFreeWinPending() {
    return TavrosiDumbrelUserData::ShouldFreePP() || TavrosiDumbrelUserData::ShouldFreeAM();
}

}  // namespace

void SpinSlotUI::RandomStartSlot() {
    if (m_spinItems.empty()) ResetMe();
    SetSlot(Rng().Int(0, ItemCount()));
}

void SpinSlotUI::SetSlot(int index) {
    if (m_spinItems.empty()) return;
    // Always a whole symbol on the first lap: index 9 of 8 places becomes 1, which is step 3.
    m_step = index % ItemCount() * kStepsPerItem;
    SetUpPos();
}

SlotSpinItem* SpinSlotUI::GetClosetItem() {
    const float strip = m_holder->Position().y;
    return MarkNearest(
        [strip](const SlotSpinItem& place) { return std::abs(strip + place.Owner().Position().y); });
}

Routine SpinSlotUI::OnSpin(float delayTimer) {
    if (delayTimer > 0) co_await Seconds(delayTimer);
    // The run-up covers whole symbols, so a reel that starts on one is on one again when PlanStop
    // asks for the current place.
    const int runUp = kStepsPerItem * Rng().Int(3, 6);
    for (int n = 0; n < runUp; ++n) co_await Step(kRunUpInterval * kSpeedFactor);

    const int steps = PlanStop();
    for (int n = 0; n < steps; ++n) co_await Step(BrakingSeconds(n, steps));
    co_await Halt();
    co_await ShowResult();
}

Routine SpinSlotUI::WaitWhilePaused() {
    const auto paused = [this] { return m_owned->IsPaused(); };
    if (!paused()) co_return;
    co_await While(paused);
    co_await Seconds(kResumeDelay);
}

Routine SpinSlotUI::Step(float seconds) {
    // A pause takes hold between steps; a step already under way runs to its end.
    co_await WaitWhilePaused();
    const auto from = static_cast<float>(m_step++);
    if (m_step % kStepsPerItem == 0) TavrosiSoundManager::Play("reel_spin", kTickVolume);
    for (float t = 0; t < seconds;) {
        // Time is added before the scroll, so the last pass reaches exactly the full step.
        t += Time::Delta();
        Scroll(from + Clamp01(t / seconds));
        co_await NextFrame();
    }
}

Routine SpinSlotUI::Halt() {
    m_closetItem = GetClosetItem();
    // Puts the step back on the first lap, so it does not grow from spin to spin.
    SetSlot(m_closetItem->m_id);
    TavrosiSoundManager::Play("reel_stop");
    StartRoutine(Rebound());
    co_await NextFrame();
    co_await WaitWhilePaused();
    m_spinStopped = true;
    co_await NextFrame();
}

Routine SpinSlotUI::Rebound() {
    for (float t = 0; t < 1; t += 4 * Time::Delta()) {
        // The offset is 0 at both ends and stays below half a step, so the reel slips and returns
        // within a quarter of a second without a jump.
        Scroll(static_cast<float>(m_step) + 0.5f * std::sin(kPi * t) * (1 - t));
        co_await NextFrame();
    }
    // The loop can end short of t = 1, so the strip is set exactly on its step.
    SetUpPos();
}

Routine SpinSlotUI::ShowResult() {
    const auto allHalted = [this] { return m_owned->HaveAllReelsHalted(); };
    co_await Until(allHalted);
    co_await NextFrame();
    // Money pays by the piece, so its place glows even without a match.
    if (MatchOf(m_owned->GetPayLine()) || m_closetItem->IsMoneyItem()) {
        m_closetItem->Glow();
        co_await Seconds(kGlowSeconds);
    }
    m_stopped = true;
}

int SpinSlotUI::PlanStop() {
    const int current = GetClosetItem()->m_id;
    // Rounded up to whole symbols: 31 steps become 11 symbols.
    int items = (Rng().Int(30, 40) + kStepsPerItem - 1) / kStepsPerItem;
    const int predicted = (current + items) % ItemCount();
    if (const auto target = GetItemIndex(m_resultItem)) {
        // Shifts the stop from the predicted place to the target. With 8 places, current 2 and 11
        // items, the prediction is 5; for target 1, items becomes 7, and (2 + 7) % 8 is 1.
        items += *target - predicted;
        // The reel only moves forward, and a whole lap more ends on the same place.
        if (items <= 0) items += ItemCount();
    } else if (IsCashOutIndex(predicted) && IsFreeWinPending()) {
        // While a free win is pending, chance does not stop on PP or AM. One place on is enough,
        // as the two are not neighbours on the strip.
        ++items;
    }
    // Written back before OnReelAimed, so that GetTargetItem also holds for a stop left to chance.
    m_resultItem = m_spinItems[static_cast<std::size_t>((current + items) % ItemCount())]->GetItem();
    m_closetItem = nullptr;
    m_owned->OnReelAimed();
    return items * kStepsPerItem;
}

void SpinSlotUI::Scroll(float steps) {
    if (m_spinItems.empty()) return;
    const float length = kItemDistance * static_cast<float>(ItemCount());
    // With 8 places the length is 1680. At step 21 the offset is 1470, and place 0 gets y = 1470 +
    // 210, one symbol beyond the line and ready to come next.
    const float offset = std::fmod(steps * kItemDistance / kStepsPerItem, length);
    m_holder->SetY(-offset);
    for (SlotSpinItem* place : m_spinItems) {
        // Each place stands on the lap that is nearest the pay line, so the strip shows no end.
        const float fromLine =
            std::remainder(kItemDistance * static_cast<float>(place->m_id) - offset, length);
        place->Owner().SetY(offset + fromLine);
    }
}

}  // namespace vidovaro
