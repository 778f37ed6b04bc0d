/*
 * Turns promised chips into the player's balance as flying icons land, and runs the countdown to
 * the free gift. A promise waits in m_flights while its icons fly: the icon callback pays one chip
 * at a time to the oldest, and a frame that finds no icon in flight settles what is left. The gift
 * takes the same path when the clock runs out. The counter polls the stored balance, so it also
 * shows changes made elsewhere.
 */
#include "game/chips/chip_handler.h"

#include "engine/core/screen.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "game/player/game_user_data.h"
#include "game/slot/slot_machine.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

namespace {

constexpr float kGiftDelay = 0.5f;

std::string ClockText(const SpanParts& left) {
    const auto twoDigits = [](int value) { return Format("{0:D2}", value); };
    return Format(ChipHandler::TIME_FORMAT, twoDigits(left.hours), twoDigits(left.minutes),
                  twoDigits(left.seconds));
}

}  // namespace

void ChipHandler::OnCreate() {
    m_chipsMaxTime = FreeChipInterval(false);
    m_cashOutMaxTime = FreeChipInterval(true);
    m_giveChipsHandler->SetCallBack([this](auto& /*icon*/) { OnAddChip(); });
}

void ChipHandler::OnFrame() {
    // With no icon in flight, nothing is left to call OnAddChip for the queued promises, so their
    // remainder is paid in one go.
    if (IsDone()) PayWhatNoIconCarries();
    UpdateCount();
    UpdateClock();
}

void ChipHandler::CollectChips(int d, float delayTimer, std::string_view cause) {
    if (d > 0) CollectPromisedChips(PendingRewards::I().Promise(RewardKind::kChips, d, cause), delayTimer);
}

void ChipHandler::CollectPromisedChips(RewardId promised, float delayTimer) {
    const auto chips = static_cast<int>(PendingRewards::I().Owed(promised));
    // A promise that is already settled must not enter the queue, where it would take a later
    // promise's icon.
    if (chips <= 0) return;
    m_flights.push_back(promised);
    m_giveChipsHandler->CollectChips(Owner().WorldPosition(), chips, delayTimer);
}

bool ChipHandler::IsDone() const {
    return m_giveChipsHandler->IsDone();
}

void ChipHandler::OnAddChip() {
    if (m_flights.empty()) return;
    PendingRewards::I().PayPart(m_flights.front(), 1);
    // A promise of 10 stays at the front for ten icons; the tenth brings it to 0 and the next
    // promise moves up.
    if (PendingRewards::I().Owed(m_flights.front()) <= 0) m_flights.pop_front();
}

void ChipHandler::PayWhatNoIconCarries() {
    for (; !m_flights.empty(); m_flights.pop_front()) PendingRewards::I().Pay(m_flights.front());
}

void ChipHandler::UpdateCount() {
    const int chips = TavrosiGameUserData::GetChips();
    // m_chips starts empty, which differs even from a count of 0, so the first frame writes the
    // label.
    if (m_chips == chips) return;
    m_chips = chips;
    m_extraChipText->SetText(Format("x {0} {1}", chips, Localised("MENU_CHIPS_TEXT")));
}

void ChipHandler::UpdateClock() {
    // The switch lasts for the life of this component, since m_chipsMaxTime is otherwise set only
    // in OnCreate.
    if (TavrosiPPCardHandler::IsPPEnabled()) m_chipsMaxTime = m_cashOutMaxTime;
    // A device clock that was set back must not hold the gift up by that much.
    if (TavrosiGameUserData::GetChipsTime() > DeviceNow()) TavrosiGameUserData::ResetChipsTime();

    const TimeSpan remaining = m_chipsMaxTime - (DeviceNow() - TavrosiGameUserData::GetChipsTime());
    // A due gift waits for overlays to close and for icons to land. Restarting the clock gives the
    // next frame a full interval, so one expiry yields one gift.
    if (remaining < TimeSpan::zero() && !m_owned->HaveOverlayUI(false) && IsDone()) {
        TavrosiGameUserData::ResetChipsTime();
        CollectChips(CHIP_ADD, kGiftDelay, "free chips");
    }

    // The meter fills as time passes: with 3 of 4 minutes left it shows 0.25. An overdue gift
    // clamps to a full meter.
    m_chipMeter->fillAmount =
        1 - Clamp01(static_cast<float>(TotalSeconds(remaining) / TotalSeconds(m_chipsMaxTime)));
    if (const SpanParts left(remaining); m_shownTime != left) {
        m_shownTime = left;
        m_defaultChipText->SetText(ClockText(left));
    }
}

}  // namespace vidovaro
