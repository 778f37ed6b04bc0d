/*
 * Drives a spin from press to payout. ResetMe fills the sectors and sets or clears m_gotRewarded,
 * the lock that OnFrame checks first. A press creates m_spin, and Turn copies its angle to the
 * wheel in each frame until it is over, then locks the wheel and starts Reward. Reward pays the
 * current sector and waits for popups and icons before it tells the page. m_spin stays set until
 * the next ResetMe, so IsStarted holds through the payout.
 */
#include "game/dormant/wheel/lucky_wheel.h"

#include "engine/core/input.h"
#include "engine/ui/event_system.h"
#include "framework/haptics/haptics.h"
#include "framework/maths/helper.h"
#include "framework/sound/sound_manager.h"
#include "game/dormant/wheel/ui_lucky_spin.h"
#include "game/player/game_user_data.h"
#include "game/video/game_manager.h"
#include "prizes/dormant/ui_coins_add.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

/// After a reset, so that the tap that closed a popup starts no spin.
constexpr float kDeafSeconds = 1;
constexpr float kSecondsBeforeGlow = 0.1f;
constexpr float kGlowSeconds = 0.5f;

/// Pays the amount on the sector, whatever the reward rules answer by now.
void PayCash(const char* currency, const char* eventName, float amount) {
    // When the popup answers false, the amount is collected directly, so that the reward is not
    // lost.
    if (!UIPPAdd::ShowPPUI(currency, eventName, false, amount)) CollectCash(currency, eventName, amount);
}

// Pays one member only, the first above 0 in this order: 500 coins beside a Pearl amount of 2 pay
// just the coins.
void Pay(const SupplyBoxItem& reward) {
    if (reward.m_coins > 0) {
        UICoinsAdd::ShowPPUI(Saturate(reward.m_coins), true);
    } else if (reward.m_pp > 0) {
        PayCash(_Pearl, WheelPP, reward.m_pp);
    } else if (reward.m_am > 0) {
        PayCash(_Amber, WheelAM, reward.m_am);
    } else if (reward.m_freeSpin > 0) {
        TavrosiGameUserData::AddSpinKeys(Saturate(reward.m_freeSpin));
    }
}

bool IsPopupOpen() {
    return (UICoinsAdd::I && UICoinsAdd::I->IsEnabled()) || UIPPAdd::IsShowing();
}

}  // namespace

void LuckyWheel::OnEnable() {
    m_wheel->SetRotation(Rng().Float(0, 360));
    ResetMe();
}

void LuckyWheel::ResetMe() {
    if (!TavrosiGameManager::I) return;
    // A payout still waiting from the last spin would otherwise run on into the new one.
    StopAllRoutines();
    m_spin.reset();
    m_timer = 0;
    FillSectors();
    m_gotRewarded = !TavrosiGameUserData::CanSpinOld();
    ShowHint(m_gotRewarded ? m_outOfKeyText : m_holdToSpinText);
}

void LuckyWheel::FillSectors() {
    const float pearl = IsPPEnabled() ? GetValueWithEvent(_Pearl, WheelPP) : 0;
    const float amber = IsPPEnabled() ? GetValueWithEvent(_Amber, WheelAM) : 0;
    const auto table = SectorTable(pearl, amber);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        i < table.size() ? m_items[i]->SetReward(table[i].reward, m_sprites[table[i].icon])
                         : m_items[i]->SetReward({}, {});
        m_items[i]->ResetMe();
    }
}

// A null hint hides all three texts.
void LuckyWheel::ShowHint(const Node* hint) {
    for (Node* text : {m_holdToSpinText, m_releaseToStopText, m_outOfKeyText}) text->SetActive(text == hint);
}

void LuckyWheel::OnFrame() {
    if (m_gotRewarded) return;
    m_timer += Time::Delta();
    if (m_spin) {
        Turn(Input::PointerHeld());
    } else if (m_timer >= kDeafSeconds && IsPressed()) {
        // Takes over the angle at which the wheel stands, so that the spin starts from there.
        m_spin.emplace(m_wheel->Rotation(), IsPPEnabled(), Rng());
        Turn(true);
    }
}

/// The pointer went down on the wheel's page, beside its back button.
bool LuckyWheel::IsPressed() const {
    if (!Input::PointerPressed() || TavrosiHelper::IsPointerOverUIObject("BackButton")) return false;
    const auto hits = EventSystem::Current().RaycastAll(Input::PointerPosition());
    // Only the topmost hit counts, so a popup above the page blocks the press.
    return !hits.empty() && hits.front().node->IsWithin(m_ui->Owner());
}

void LuckyWheel::Turn(bool held) {
    m_spin->Step(held, Time::Delta());
    m_wheel->SetRotation(m_spin->Angle());
    ShowHint(m_spin->IsReleased() ? nullptr : m_releaseToStopText.Get());
    // The old sector is read first, because GetClosetItem overwrites m_closetItem.
    if (const SpinItem* before = m_closetItem; before != &GetClosetItem()) {
        Haptics::Light();
        TavrosiSoundManager::Play("reel_spin");
    }
    if (!m_spin->IsOver()) return;
    m_gotRewarded = true;
    Haptics::Success();
    StartRoutine(Reward());
}

// Picks the sector turned least from upright in world space. m_items must not be empty, since the
// element found is dereferenced.
SpinItem& LuckyWheel::GetClosetItem() {
    m_closetItem = *std::ranges::min_element(m_items, {}, [](const SpinItem* item) {
        return std::abs(TavrosiHelper::GetNegativeAngle(item->Owner().WorldRotation()));
    });
    for (SpinItem* item : m_items) item->SetCurrent(item == m_closetItem);
    return *m_closetItem;
}

Routine LuckyWheel::Reward() {
    co_await Seconds(kSecondsBeforeGlow);
    // ShowGlow ignores a sector that is not current, so the nearest one is marked first.
    GetClosetItem().ShowGlow();
    co_await Seconds(kGlowSeconds);
    Pay(m_closetItem->GetReward());
    m_ui->OnRewardPaid();
    while (IsPopupOpen() || m_ui->AreIconsFlying()) co_await NextFrame();
    m_ui->OnRewardShown();
}

}  // namespace vidovaro
