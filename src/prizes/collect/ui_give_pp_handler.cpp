/*
 * Books an amount first and then plays its flight, so the balance never depends on the icons.
 * CollectPP and CollectCoins read the balance before and after booking, launch icons and let
 * CountUp move the label between the two readings. CollectChips only flies icons and leaves the
 * booking to the landing callback.
 */
#include "prizes/collect/ui_give_pp_handler.h"

#include "framework/feedback/ui_vornel_diamond.h"
#include "framework/haptics/haptics.h"
#include "framework/sound/sound_manager.h"
#include "game/player/game_user_data.h"
#include "prizes/counters/currency_text.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

constexpr double kIconsPerCarat = 2.5;
constexpr int kMinCashIcons = 5;
constexpr int kClinkSounds = 10;

}  // namespace

template <class Amount>
Routine UIGivePPHandler::CountUp(Amount from, Amount to) {
    // Taken once as the whole of the flight, including icons of an earlier burst. With none in
    // flight the loop is skipped, so it never divides by zero.
    const double launched = GetCount();
    // Lets the counter take note of the new balance first; UIPPText would otherwise see a change
    // in its OnFrame and overwrite the passing amounts.
    m_text->ResetMe();
    while (!IsDone()) {
        // From 10 to 20 with 5 launched and 2 still flying, 0.6 has landed and the label shows 16.
        // The floor of 0 covers icons launched meanwhile.
        const double landed = std::max(0.0, 1 - GetCount() / launched);
        m_text->SetCarats(static_cast<Amount>(from + (static_cast<double>(to) - from) * landed));
        co_await NextFrame();
    }
    m_text->ResetMe();
}

template <class Amount>
void UIGivePPHandler::StartCountUp(Amount from, Amount to) {
    // Two count-ups would write to the same label in turn.
    StopRoutine(m_countUp);
    if (m_text) m_countUp = StartRoutine(CountUp(from, to));
    Haptics::Success();
}

void UIGivePPHandler::CollectPP(Vec2 position, const std::optional<CanShowResult>& result) {
    if (!result) return;
    const float before = TavrosiDumbrelUserData::GetCarats(result->currency);
    TavrosiPPCardHandler::CollectCash(*result);
    // The icons are only for show here: a value of 10 flies 25, a value of 1 flies the minimum of
    // 5, and GiveDiamonds caps the rest.
    GiveDiamonds(position, std::max(Saturate(result->value * kIconsPerCarat), kMinCashIcons));
    StartCountUp(before, TavrosiDumbrelUserData::GetCarats(result->currency));
}

void UIGivePPHandler::CollectPP(Vec2 position, std::string_view currency, std::string_view eventName,
                                float amount) {
    CollectPP(position, TavrosiPPCardHandler::GetCanShowResult(currency, eventName, amount));
}

void UIGivePPHandler::CollectCoins(Vec2 position, int amount) {
    const int before = TavrosiGameUserData::GetCoins();
    TavrosiGameUserData::AddCoins(amount);
    GiveDiamonds(position, amount);
    StartCountUp(before, TavrosiGameUserData::GetCoins());
}

void UIGivePPHandler::CollectChips(Vec2 position, int amount, float delay) {
    GiveDiamonds(position, amount);
    // Has to follow GiveDiamonds, which fills m_inFlight. Icons of an earlier burst that still fly
    // get the delay too.
    for (UIVornelDiamond* icon : m_inFlight) icon->SetDelayTimer(delay);
    Haptics::Success();
}

void UIGivePPHandler::OnLanded(UIVornelDiamond& icon) {
    if (m_onValueChanged) m_onValueChanged(icon);
}

void UIGivePPHandler::PlayLandingSound() {
    if (m_isPP) TavrosiSoundManager::PlayRandom("coin_count_", kClinkSounds);
}

}  // namespace vidovaro
