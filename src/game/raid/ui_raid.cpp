#include "game/raid/ui_raid.h"

#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/effects/combine_effect.h"
#include "framework/haptics/haptics.h"
#include "framework/localisation/localizer.h"
#include "framework/maths/math_helper.h"
#include "framework/sound/sound_manager.h"
#include "game/hud/coin_formats.h"
#include "game/quests/mission_handler.h"
#include "game/raid/raid_key_handler.h"
#include "game/raid/safe_box_node.h"
#include "game/raid/stole_money_counter.h"
#include "game/village/building_graphic.h"
#include "game/village/cash_offer.h"
#include "game/village/money_effect_helper.h"
#include "game/village/vidovaro_game_manager.h"

namespace vidovaro {

namespace {

constexpr float kCoinsForFullBurst = 40'000;
constexpr float kBarDrop = 100;
constexpr float kLastingSorrowSeconds = 5;

}  // namespace

void UIRaid::Arrive() {
    m_raidKeyHandler->ShowAll();
    UpdateStatus(true);
    m_stoleCoinsBar->SetActive(false);
    m_moneyCounter->ResetMe();
}

void UIRaid::Leave() {
    PendingRewards::I().Pay(m_loot);
    PendingRewards::I().Pay(std::exchange(m_questProgress, {}));
    if (VidovaroGameManager::I) VidovaroGameManager::I->ExitRaidMode();
}

void UIRaid::UpdateStatus(bool /*reset*/) {
    const auto safes = VillageRules::FillSafes(Opponent().GetData().Coins, Rng());
    for (std::size_t i = 0; i < safes.size(); ++i) {
        m_boxNodes.at(i)->ResetMe();
        m_boxNodes.at(i)->Fill(safes[i]);
    }
}

void UIRaid::OnButtonClicked(Button& button) {
    if (m_raidKeyHandler->IsEmpty() || IsRoutineRunning(m_emptying) || IsWaitingForAPage()) return;
    VisitPage::OnButtonClicked(button);
    if (IsName(button, "CancelUpgradeButton")) Enable(false);
    auto* box = button.Owner().Get<SafeBoxNode>();
    if (box && !box->IsOpened()) OpenSafe(*box);
}

void UIRaid::OpenSafe(SafeBoxNode& box) {
    box.Open();
    Haptics::Medium();
    TavrosiSoundManager::Play(box.HaveCoins() ? "safe_open" : "safe_empty");
    const Vec2 place = box.Owner().WorldPosition();
    if (box.HaveCoins()) {
        m_moneyEffect->Play(place, static_cast<float>(box.GetCoins()) / kCoinsForFullBurst);
    } else {
        m_noMoneyEffect->Stop(true);
        m_noMoneyEffect->Play(place, nullptr);
    }
    AddCoins(box);
    m_raidKeyHandler->HideNextKey();
    m_cancelButton->SetActive(!m_raidKeyHandler->IsEmpty());
    // Booked with the last loot, so that ending the game before the outcome shows loses neither.
    if (m_raidKeyHandler->IsEmpty()) m_questProgress = MissionHandler::PromiseValue(Mission::Type::Raid, 1);
}

void UIRaid::AddCoins(SafeBoxNode& box) {
    m_loot = PendingRewards::I().Promise(RewardKind::kCoins, box.GetCoins(), "raid");
    m_stoleCoinsText->SetText(box.HaveCoins() ? CoinFormats::MoneyFormat(box.GetCoins())
                                              : Localised("MENU_NO_COIN_TEXT"));
    Opponent().CharacterSad(0);
    m_emptying = StartRoutine(EmptySafe(box));
}

Routine UIRaid::EmptySafe(Handle<SafeBoxNode> box) {
    co_await PopIn(m_stoleCoinsBar);
    Opponent().GetData().RemoveCoins(box->GetCoins());
    co_await Seconds(0.35f);

    if (box->HaveCoins()) {
        co_await DropAway(m_stoleCoinsBar, kBarDrop);
        m_moneyCounter->SetCoins(box->GetCoins());
        PendingRewards::I().Pay(m_loot);
    } else {
        co_await ShrinkBar();
    }

    using CashOffer::Occasion;
    if (!box->IsNoneCurrency())
        co_await CashOffer::Present(box->IsPPCurrency() ? Occasion::PearlSafe : Occasion::AmberSafe, 1.5f);
    if (m_raidKeyHandler->IsEmpty()) co_await Finish();
    Opponent().CharacterSad(kLastingSorrowSeconds);
}

Routine UIRaid::ShrinkBar() {
    for (float t = 0; t <= 1; t += 2 * Time::Delta()) {
        m_stoleCoinsBar->SetScale(1 - TavrosiMathHelper::SmoothStep(t));
        co_await NextFrame();
    }
    m_stoleCoinsBar->SetActive(false);
}

Routine UIRaid::Finish() {
    while (!m_moneyCounter->IsFinished()) co_await NextFrame();
    ShowOutcome(Localised("MENU_YOU_RAID_TEXT", CoinFormats::MoneyFormat(m_moneyCounter->GetAddedCoins()),
                          Opponent().GetData().GetFormatName()));
    PendingRewards::I().Pay(std::exchange(m_questProgress, {}));
}

}  // namespace vidovaro
