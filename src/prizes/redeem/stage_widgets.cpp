/*
 * Runs the timed parts of an item's row. Each timed widget checks its time in OnFrame and, when it
 * is up, tells the owning item, which takes the order onward; until SetOwned has given it an item,
 * it ends nothing. CountdownLabel sits between the transfer's clock and its text, so that the
 * label is not rewritten every frame.
 */
#include "prizes/redeem/stage_widgets.h"

#include <algorithm>

#include "engine/text/text.h"
#include "framework/effects/combine_effect.h"
#include "framework/localisation/localizer.h"
#include "framework/sound/sound_manager.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/package_entity.h"

namespace vidovaro {
namespace {

constexpr float kFailureSeconds = 5;
constexpr float kCongratsSeconds = 3;

}  // namespace

void CountdownLabel::Show(Text& label, std::string_view format, TimeSpan left) {
    const SpanParts parts(left);
    if (parts == m_shown) return;
    m_unknown = false;
    m_shown = parts;
    label.SetText(Format(format, parts.TotalHours(), parts.minutes, parts.seconds));
}

void CountdownLabel::ShowUnknown(Text& label) {
    if (m_unknown) return;
    m_unknown = true;
    // Without this, a countdown that came back with the same parts would count as already shown,
    // and the unknown text would stay.
    m_shown.reset();
    label.SetText(Localised("MENU_CLOCK_UNKNOWN_TEXT"));
}

void StageWidget::SetOwned(TavrosiPackageEntity& item) {
    m_owned = item;
}

void CurrencyTransferring::UpdateAmount() {
    if (!m_owned) return;
    m_isCounting = true;
    // Drops the cached start, so that a later transfer of the same item is not counted from the
    // earlier one's date.
    m_start.reset();
    // Refreshes the label at once, and may end the stage within this call.
    OnFrame();
}

void CurrencyTransferring::OnFrame() {
    if (!m_owned || !m_isCounting) return;
    if (!ServerTimeKnown()) return m_countdown.ShowUnknown(*m_dayLeftText);
    if (!m_start) m_start = m_owned->GetTransferringDate();
    // With a TRANSFER_TIME of 24 hours and a start 5 hours ago, 19 hours are left.
    const TimeSpan left = PrizeTable::I().TRANSFER_TIME - (ServerNow() - *m_start);
    m_countdown.Show(*m_dayLeftText, "{0}h {1}m {2}s", left);
    if (left <= TimeSpan::zero()) m_owned->TransferringEnd();
}

void CurrencyTransferFailed::OnFrame() {
    m_time += Time::Delta();
    if (m_owned && m_time >= kFailureSeconds) m_owned->TransferringFailedEnd();
}

void CongratsHandler::UpdateText() {
    if (m_owned) m_prizeText->SetText(Localised("MENU_PRIZE_DELIVERED_FORMAT", m_owned->GetPrizeText()));
}

void CongratsHandler::OnEnable() {
    // The widget can be shown again, and each showing gets its full time.
    m_time = 0;
    m_effect->Stop(true);
    m_effect->Play();
    TavrosiSoundManager::Play("win_big");
}

void CongratsHandler::OnFrame() {
    m_time += Time::Delta();
    if (m_owned && m_time >= kCongratsSeconds) m_owned->DeliveringEnd();
}

void StageTrack::Show(RedeemStage stage) {
    const auto present = std::ranges::find(m_steps, stage, &Step::stage);
    // A stage that is not among the steps leaves `present` at the end, where every step would
    // compare as earlier; this flag keeps them unmarked.
    const bool running = present != m_steps.end();
    for (auto step = m_steps.begin(); step != m_steps.end(); ++step) {
        // With steps A, B, C and B present, A is passed and the lines into A and B, where set, are
        // lit. Redeemed marks all steps passed.
        step->passedMark->SetActive(stage == RedeemStage::Redeemed || (running && step < present));
        step->presentMark->SetActive(step == present);
        if (step->reachedLine) step->reachedLine->SetActive(running && step <= present);
    }
}

}  // namespace vidovaro
