/*
 * Keeps a ticket's numbers, prizes and scratch progress in Prefs and brings the nodes into line
 * with them. The target's state sits under fixed keys behind static methods, and prize fields read
 * it to learn whether they may be scratched and whether they match. A prize field stores its own
 * state under keys made from its group index, so SetGroupIndex comes before the rest. UpdateStatus
 * redraws a node from what is stored.
 */
#include "prizes/lottery/ticket_nodes.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "platform/log.h"
#include "prizes/counters/currency_text.h"
#include "prizes/lottery/eraser_image.h"
#include "prizes/lottery/lottery_table.h"
#include "prizes/lottery/ticket_effects.h"

namespace vidovaro {
namespace {

constexpr std::string_view kTargetScratched = "ZUP_LOTTERY_NUMBER_TARGET_NODE";
constexpr std::string_view kTargetNumber = "ZUP_LOTTERY_NUMBER_TARGET_NUMBER";
// Stands for a number or prize index that was never stored.
constexpr int kNone = -1;

}  // namespace

void TavrosiEraseLottNode::OnEnable() {
    m_glow->Hide();
}

void TavrosiEraseLottNode::SetNumber(int number) {
    m_numberText->SetText(std::to_string(number));
}

void TavrosiEraseLottNode::OnScratchDone() {
    m_glow->Glow();
    m_numberText->Owner().Reactivate();
    m_eraseHandler->SetScratchFinished();
}

void TavrosiEraseLottNode::ResetMe() {
    m_eraseHandler->RestoreCanvas();
}

bool TavrosiEraseLottNode::IsRubbedOff() const {
    return m_eraseHandler->GetErasePercentage() >= ERASE_FINISH_LIMIT;
}

// The target ball

bool TavrosiLottNumberTargetNode::IsScratched() {
    return Prefs::GetBool(kTargetScratched);
}

void TavrosiLottNumberTargetNode::SetScratched() {
    Prefs::SetBool(kTargetScratched, true);
}

void TavrosiLottNumberTargetNode::ResetScratched() {
    Prefs::SetBool(kTargetScratched, false);
}

int TavrosiLottNumberTargetNode::GetNumber() {
    return Prefs::GetInt(kTargetNumber, kNone);
}

void TavrosiLottNumberTargetNode::SetNumber(int number) {
    Prefs::SetInt(kTargetNumber, number);
}

void TavrosiLottNumberTargetNode::OnCreate() {
    // The target can be scratched from the start; prize fields wait for it.
    Surface().EnableErase();
}

void TavrosiLottNumberTargetNode::SetScratchFinished() {
    m_eraseNode->OnScratchDone();
    // The flag must be stored before UpdateStatus, which reads it to show the frame.
    SetScratched();
    UpdateStatus();
}

void TavrosiLottNumberTargetNode::SetTargeNumber(int number) {
    SetNumber(number);
    m_eraseNode->SetNumber(number);
}

void TavrosiLottNumberTargetNode::ResetMe() {
    // The select frame stays as it is until the next UpdateStatus.
    ResetScratched();
    m_eraseNode->ResetMe();
}

// Takes back the flag and the frame but, unlike ResetMe, does not restore the cover.
void TavrosiLottNumberTargetNode::UnSelected() {
    ResetScratched();
    UpdateStatus();
}

void TavrosiLottNumberTargetNode::UpdateStatus() {
    m_selectFrame->SetActive(IsScratched());
    // The flag outlives the scene, so a stored ticket can come back with its cover still whole.
    // This finishes the surface without the flash of OnScratchDone.
    if (IsScratched() && !Surface().IsScratchFinished()) Surface().SetScratchFinished();
    m_eraseNode->SetNumber(GetNumber());
}

// The prize fields

std::string TavrosiLottPrizeNode::GetSaveText(int groupIndex) {
    return Format("ZUP_LOTTERY_PRIZE_NODE_{0}", groupIndex);
}

std::string TavrosiLottPrizeNode::GetNumberSaveText(int groupIndex) {
    return Format("ZUP_LOTTERY_PRIZE_NODE_NUMBER_{0}", groupIndex);
}

std::string TavrosiLottPrizeNode::GetBonusProbabilitySaveText(int groupIndex) {
    return Format("ZUP_LOTTERY_PRIZE_NODE_VALUE_{0}", groupIndex);
}

void TavrosiLottPrizeNode::SetGroupIndex(int groupIndex) {
    m_groupIndex = groupIndex;
    // IsFinished and the writes of that flag use this cached key; the number and prize keys are
    // built from the index on each call.
    m_saveText = GetSaveText(groupIndex);
}

bool TavrosiLottPrizeNode::IsFinished() const {
    return Prefs::GetBool(m_saveText);
}

int TavrosiLottPrizeNode::GetNumber() const {
    return Prefs::GetInt(GetNumberSaveText(m_groupIndex), kNone);
}

void TavrosiLottPrizeNode::SetNumber(int number) {
    Prefs::SetInt(GetNumberSaveText(m_groupIndex), number);
    m_eraseNode->SetNumber(number);
}

int TavrosiLottPrizeNode::StoredPrizeIndex() const {
    return Prefs::GetInt(GetBonusProbabilitySaveText(m_groupIndex), kNone);
}

const BonusProbability* TavrosiLottPrizeNode::GetBonusProbability() const {
    // Null when no prize is stored or the table has no such index.
    return LotteryTable::I().GetBonusProbabilityByIndex(StoredPrizeIndex());
}

void TavrosiLottPrizeNode::SetBonusProbability(const BonusProbability& entry) {
    // Just the index is stored, so the carats shown come from the current table.
    Prefs::SetInt(GetBonusProbabilitySaveText(m_groupIndex), entry.m_index);
    ShowPrize();
}

bool TavrosiLottPrizeNode::SetScratchFinished() {
    // Stores the finished flag first: UpdateStatus below shows an outcome only for a finished
    // field.
    OnScratchDone();
    if (IsMatch()) m_prizeText->Owner().Reactivate();
    UpdateStatus(false);
    return IsMatch();
}

void TavrosiLottPrizeNode::OnScratchDone() {
    Prefs::SetBool(m_saveText, true);
    m_eraseNode->OnScratchDone();
}

void TavrosiLottPrizeNode::ResetMe() {
    Prefs::SetBool(m_saveText, false);
    m_eraseNode->ResetMe();
    ShowOutcome(false);
}

// With `cover` the field looks untouched and cannot be scratched, whatever is stored; the stored
// progress stays, and a later call without it shows the outcome again.
void TavrosiLottPrizeNode::UpdateStatus(bool cover) {
    m_eraseNode->SetNumber(GetNumber());
    ShowPrize();

    EraserImage& surface = *m_eraseNode->m_eraseHandler;
    const bool revealed = IsFinished() && !cover;
    if (cover) surface.RestoreCanvas();
    if (revealed && !surface.IsScratchFinished()) surface.SetScratchFinished();
    // Until the target is scratched there is nothing to match, so the field stays locked.
    TavrosiLottNumberTargetNode::IsScratched() && !cover ? surface.EnableErase() : surface.DisableErase();
    ShowOutcome(revealed);
}

void TavrosiLottPrizeNode::FillTexts() {
    m_eraseNode->SetNumber(GetNumber());
    // Calls the overload directly, so a missing prize shows as 0 without a log entry.
    ShowPrize(GetBonusProbability());
}

// Stores nothing: the next FillTexts or UpdateStatus brings the real number and prize back.
void TavrosiLottPrizeNode::ShowStandIn(int number, const BonusProbability& prize) {
    m_eraseNode->SetNumber(number);
    ShowPrize(&prize);
}

void TavrosiLottPrizeNode::ShowPrize() {
    const BonusProbability* prize = GetBonusProbability();
    if (!prize) platform::Log(Format("{0} Index {1}", m_groupIndex, StoredPrizeIndex()));
    ShowPrize(prize);
}

void TavrosiLottPrizeNode::ShowPrize(const BonusProbability* prize) {
    m_prizeText->SetText(CurrencyText::DigitIntFormat3(prize ? prize->m_bonus : 0));
}

void TavrosiLottPrizeNode::ShowOutcome(bool revealed) {
    // Taken once, before the first tint; read later, it could pick up the match colour as the
    // bar's own.
    if (!m_orgCol) m_orgCol = m_bar->color;
    const bool won = revealed && IsMatch();
    m_bar->color = won ? m_matchCol : *m_orgCol;
    m_matchFrame->SetActive(won);
    // An unrevealed field shows neither mark; a revealed one shows either the match frame or this
    // tick.
    m_noMatchTick->SetActive(revealed && !won);
}

}  // namespace vidovaro
