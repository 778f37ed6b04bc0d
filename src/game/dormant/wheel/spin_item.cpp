/*
 * Shows a reward as two captions and an icon, and animates the sector's size. SetReward also keeps
 * the reward, which the wheel reads back when it pays. SetCurrent and ShowGlow change state only,
 * and OnFrame derives from it the size to approach.
 */
#include "game/dormant/wheel/spin_item.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "game/hud/coin_formats.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/rules/payment_method.h"

namespace vidovaro {
namespace {

constexpr float kSwell = 1.25f;
constexpr float kSwellPerFrame = 0.25f;

struct Captions {
    std::string name;
    std::string amount;
};

// Names one kind of reward, the first above 0: coins, first wallet, second wallet, free spins.
// Three free spins give "x3" twice; with nothing above 0, the bad luck text stands without an
// amount.
Captions CaptionsOf(const SupplyBoxItem& reward) {
    const PaymentMethod& wallets = PaymentMethodHandler::I().Method();
    if (const int coins = Saturate(reward.m_coins); coins > 0) {
        return {CoinFormats::GetPlusCoinText(coins), std::to_string(coins)};
    }
    if (reward.m_pp > 0) return {wallets._wallet1, UIPPText::GetCurrencyText(reward.m_pp)};
    if (reward.m_am > 0) return {wallets._wallet2, UIPPText::GetCurrencyText(reward.m_am)};
    if (reward.m_freeSpin > 0) {
        const std::string count = Format("x{0}", Saturate(reward.m_freeSpin));
        return {count, count};
    }
    return {Localised("MENU_WHEEL_BAD_LUCK_TEXT"), ""};
}

}  // namespace

void SpinItem::SetReward(const SupplyBoxItem& reward, Sprite icon) {
    m_rewardItem = reward;
    const Captions captions = CaptionsOf(reward);
    m_text->SetText(captions.name);
    m_text2->SetText(captions.amount);
    m_icon->sprite = std::move(icon);
    // The size comes from the sprite, so that is set first.
    m_icon->SetNativeSize();
}

void SpinItem::ShowGlow() {
    if (!m_isCurrent) return;
    Highlight().SetActive(true);
    Owner().MoveToFront();
}

void SpinItem::ResetMe() {
    m_isCurrent = false;
    Highlight().SetActive(false);
}

void SpinItem::OnFrame() {
    // The factors multiply: 1.25 for the current sector, 1.25 * 1.25 = 1.5625 once it is
    // highlighted too. Each frame closes a quarter of the gap, so the first step from 1 towards
    // 1.25 reaches 1.0625.
    const float target = (m_isCurrent ? kSwell : 1) * (Highlight().IsActive() ? kSwell : 1);
    m_holder->SetScale(Lerp(m_holder->Scale().x, target, kSwellPerFrame));
}

Node& SpinItem::Highlight() const {
    return *m_text->Owner().Parent();
}

}  // namespace vidovaro
