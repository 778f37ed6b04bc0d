/*
 * Turns a finished line into its reward. PayOut works out the coins and the match; a match goes to
 * PayMatch, which picks the reward by symbol, and any other line pays its coins or nothing. The
 * game manager and the overlay are reached through their static handles, so both must exist by the
 * time a line is paid.
 */
#include "game/slot/spin_payout.h"

#include "engine/core/screen.h"
#include "framework/haptics/haptics.h"
#include "framework/localisation/localizer.h"
#include "framework/sound/sound_manager.h"
#include "game/chips/chip_handler.h"
#include "game/hud/coin_formats.h"
#include "game/hud/ui_overlay.h"
#include "game/village/show_result_ui.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/record/dumbrel_user_data.h"

namespace vidovaro {

namespace {

constexpr int kRandomOpponent = -1;
constexpr float kChipDelay = 0.5f;

void ShowBanner(const std::string& text) {
    UIOverlay::I->m_showResultUI->ShowResultText(text);
}

void PayCoins(int coins) {
    VidovaroGameManager::I->AddMoney(coins);
    ShowBanner(CoinFormats::MoneyFormat(coins));
}

void PayShield() {
    Haptics::Heavy();
    ShowBanner(Localised("MENU_SHIELD_TEXT"));
    UIOverlay::I->AddShield(Screen::Size() / 2.0f);
}

void PayChips(ChipHandler& chips) {
    Haptics::Heavy();
    ShowBanner(Localised("MENU_CHIPS_TEXT"));
    chips.CollectChips(ChipsForMatch(), kChipDelay, "spin");
}

void OfferPearls() {
    // Asked once, before the page opens, so that the page and the removal below go by the same
    // answer.
    const bool isFree = TavrosiDumbrelUserData::ShouldFreePP();
    UIPPAdd::ShowPPUI("Pearl", isFree ? "FreePP" : "SpinPP", isFree);
    if (isFree) TavrosiDumbrelUserData::RemoveFreeCollectPP();
}

void OfferAmber() {
    const bool isFree = TavrosiDumbrelUserData::ShouldFreeAM();
    UIPPAdd::ShowPPUI("Amber", isFree ? "FreeAM" : "SpinAM", isFree);
    if (isFree) TavrosiDumbrelUserData::RemoveFreeCollectAM();
}

// `coins` matters only for the two money kinds. A line of Invalid plays the sound and pays
// nothing.
void PayMatch(SlotSymbol kind, int coins, ChipHandler& chips) {
    TavrosiSoundManager::Play("win_big");
    switch (kind) {
        case SlotSymbol::Money:
        case SlotSymbol::BigMoney: return PayCoins(coins);
        case SlotSymbol::Attack: return VidovaroGameManager::I->GotoAttack(kRandomOpponent);
        case SlotSymbol::Raid: return VidovaroGameManager::I->GotoRaid();
        case SlotSymbol::Shield: return PayShield();
        case SlotSymbol::Chip: return PayChips(chips);
        case SlotSymbol::PP: return OfferPearls();
        case SlotSymbol::AM: return OfferAmber();
        default: return;
    }
}

}  // namespace

void PayOut(const PayLine& line, bool isCashOut, ChipHandler& chips) {
    const int coins = CoinsFor(line, isCashOut);
    // The match has to be handled before the test for 0 coins, since a line of Raid or Shield is
    // worth 0 coins and would otherwise end there without its reward.
    if (const auto match = MatchOf(line)) return PayMatch(*match, coins, chips);
    // No match and no coins: the line ends without sound, haptic or banner.
    if (coins == 0) return;
    Haptics::Light();
    TavrosiSoundManager::Play("win_coins");
    PayCoins(coins);
}

}  // namespace vidovaro
