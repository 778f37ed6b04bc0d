/*
 * Trades a rewarded video for a few chips. WatchVideo hands over two callbacks: one records the
 * chips as a pending promise, the other reports how the video ended and has that promise paid.
 * Because the promise exists apart from the page, paying can be left to the chip counter after the
 * page closes.
 */
#include "game/chips/ui_get_more_chips.h"

#include "engine/text/text.h"
#include "framework/feedback/buy_button_behavior.h"
#include "framework/localisation/localizer.h"
#include "game/chips/chip_handler.h"
#include "game/slot/slot_machine.h"
#include "game/video/game_manager.h"
#include "game/video/watch_button.h"

namespace vidovaro {

namespace {

constexpr float kChipDelay = 1.15f;
constexpr std::string_view kCause = "video";

}  // namespace

void UIGetMoreChips::ShowGetMoreChips() {
    // The page sets the handle itself when it is created; until then the call does nothing.
    if (I) I->Enable(true);
}

void UIGetMoreChips::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UIGetMoreChips::OnEnable() {
    m_priceText->SetText(Format("{0} {1}", FREE_CHIPS, Localised("MENU_FREE_TEXT")));
}

void UIGetMoreChips::OnButtonClicked(Button& button) {
    // Ignores the exit button too, so the page stays open to receive the video's result.
    if (IsWaitingForVideo()) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "WatchAdsButton")) {
        WatchVideo();
    } else if (IsName(button, "ExitButton")) {
        Enable(false);
    }
}

void UIGetMoreChips::WatchVideo() {
    if (!CanWatchVideo({m_watchAdsButton})) return;
    TavrosiGameManager::I->ShowVideoAds(
        TavrosiGameManager::VideoPlace::GetMoreChips, [this](bool success) { OnRewared(success); },
        [this] { m_promised = PendingRewards::I().Promise(RewardKind::kChips, FREE_CHIPS, kCause); });
}

void UIGetMoreChips::OnRewared(bool success) {
    // A failure has been told, and the offer stands.
    if (!success) return;
    // Empties the member while taking the id, so the page keeps no hold on a promise it has passed
    // on.
    const RewardId promised = std::exchange(m_promised, RewardId{});
    // Icons need the slot machine's counter to fly to. Without it the chips are paid at once.
    if (SlotMachine::I) {
        SlotMachine::I->m_chipHandler->CollectPromisedChips(promised, kChipDelay);
    } else {
        PendingRewards::I().Pay(promised);
    }
    Enable(false);
}

}  // namespace vidovaro
