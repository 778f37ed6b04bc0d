/*
 * Runs one attack from the swing to the report. Arrive starts the swing; the stop button calls
 * Attack, which ends the aiming, spends the deposit, lowers the nearest lever and sends the bomb;
 * ReportAttack then waits for the bomb to finish and shows the loot. The deposit and the quest
 * progress are held as pending rewards meanwhile, and Leave pays what is still open.
 */
#include "game/attack/ui_attack.h"

#include "engine/core/random.h"
#include "framework/localisation/localizer.h"
#include "framework/maths/math_helper.h"
#include "framework/rating/in_app_review.h"
#include "framework/rating/rate_popup.h"
#include "framework/sound/sound_manager.h"
#include "game/attack/switch_hand.h"
#include "game/hud/coin_formats.h"
#include "game/hud/ui_overlay.h"
#include "game/quests/mission_handler.h"
#include "game/village/bomb_attack_handler.h"
#include "game/village/building_graphic.h"
#include "game/village/cash_offer.h"
#include "game/village/map_bg_handler.h"
#include "game/village/vidovaro_game_manager.h"
#include "game/village/village_rules.h"

namespace vidovaro {

namespace {

constexpr float kSwingReach = 320;
constexpr float kMarkerBob = 20;
constexpr float kButtonDip = 95;
constexpr float kBonusDrop = 1000;

BombAttackHandler& Bomber() {
    return *VidovaroGameManager::I->m_mapBGHandler->m_bombAttackHandler;
}

void AskForRating() {
    // Nothing is asked of a player who has rated. The popup is used while the cash offer is on,
    // and the in-app review otherwise, if there is one.
    if (TavrosiRateInAppReview::IsRated()) return;
    if (CashOffer::IsSwitchedOn()) {
        TavrosiRatePopup::ShowRatePopup();
    } else if (auto* review = TavrosiRateInAppReview::Instance()) {
        review->ShowReview();
    }
}

}  // namespace

void UIAttack::OnCreate() {
    // The resting place must be read before OnFrame starts to move the node, as the bobbing is
    // added to it.
    m_orgx2LP = m_x2RectTM->Position();
    VisitPage::OnCreate();
}

void UIAttack::Arrive() {
    UpdateStatus(false);
    // A random phase varies where the swing starts. It must not be negative, since IsAiming takes
    // that for a stopped indicator; setting it also ends the -1 left by an earlier attack.
    m_indicatorTime = Rng().Value();
    m_bonusBarRect->SetActive(false);
    m_stopButtonRect->SetY(0);
}

void UIAttack::Leave() {
    PendingRewards::I().Pay(m_deposit);
    // The id is cleared as it is paid, here and in ReportAttack, so whichever comes first counts
    // the quest and the other finds an empty id.
    PendingRewards::I().Pay(std::exchange(m_questProgress, {}));
    if (VidovaroGameManager::I) VidovaroGameManager::I->ExitAttackMode();
}

void UIAttack::OnFrame() {
    VisitPage::OnFrame();
    if (IsEnabled() && IsAiming()) {
        m_indicatorTime += Time::Delta();
        // At 0.95 half-turns per second the sine first reaches 1 after about 0.53 seconds, with
        // the indicator at 320; a full swing there and back takes about 2.1 seconds.
        m_indicator->SetX(std::sin(m_indicatorTime * kPi * SPEED_FACTOR) * kSwingReach);
    }
    m_x2RectTM->SetY(m_orgx2LP.y + static_cast<float>(std::sin(Time::Elapsed() * kPi)) * kMarkerBob);
}

void UIAttack::OnButtonClicked(Button& button) {
    // Once the indicator has stopped, clicks do nothing, so the attack can be neither repeated nor
    // cancelled.
    if (IsStarFlying() || IsWaitingForAPage() || !IsAiming()) return;
    VisitPage::OnButtonClicked(button);
    if (IsName(button, "CancelUpgradeButton")) Enable(false);
    if (IsName(button, "StopButton")) Attack();
}

void UIAttack::TakeDeposit(int price) {
    // The coins leave the balance at once, and the same amount is promised back until SpendDeposit
    // settles it.
    BuildingHandler::Me().AddCoins(-price);
    m_deposit = PendingRewards::I().Promise(RewardKind::kCoins, price, "revenge");
}

void UIAttack::SpendDeposit() {
    // The amount has to be read before Settle closes the promise. An attack with nothing owed adds
    // nothing to the spending quest.
    const int price = Saturate(PendingRewards::I().Owed(m_deposit));
    if (price > 0) MissionHandler::I().AddValue(Mission::Type::UseCash, price);
    PendingRewards::I().Settle(m_deposit);
}

void UIAttack::UpdateStatus(bool /*reset*/) {
    for (SwitchHand* hand : m_switchHands) hand->HandUp();
}

SwitchHand& UIAttack::GetClosestSwitchHand() const {
    const float aim = m_indicator->WorldPosition().x;
    const auto distance = [aim](const SwitchHand* hand) {
        return std::abs(hand->Owner().WorldPosition().x - aim);
    };
    // With the indicator at 100 and levers at 40 and 180, the distances are 60 and 80, and the
    // first lever is taken.
    return **std::ranges::min_element(m_switchHands, {}, distance);
}

void UIAttack::Attack() {
    StopButtonAnim();
    // Ends the aiming, which freezes the indicator where it is, so the closest lever can be read
    // from its position below.
    m_indicatorTime = -1;
    m_cancelButton->SetActive(false);
    SpendDeposit();
    // Booked with the loot, so that ending the game before the outcome shows loses neither.
    m_questProgress = MissionHandler::PromiseValue(Mission::Type::Attack, 1);

    SwitchHand& hand = GetClosestSwitchHand();
    hand.HandDown();
    TavrosiSoundManager::Play("lever");
    Bomber().AttackBuilding(Opponent(), hand.IsDoubleBonus());
    StartRoutine(ReportAttack(VillageRules::BombLoot(Opponent().GetData(), hand.IsDoubleBonus()),
                              hand.IsDoubleBonus()));
}

Routine UIAttack::ReportAttack(int loot, bool isDouble) {
    while (!Bomber().IsFinished()) co_await NextFrame();
    co_await Seconds(0.25f);

    // From here on the bar's OK button may close the page at any moment, so the quest is counted first.
    PendingRewards::I().Pay(std::exchange(m_questProgress, {}));
    // A larger loot is held back at first: twice kBombCoins shows as kBombCoins, and the full sum
    // follows when the bonus bar has dropped away.
    ShowLoot(std::min(loot, VillageRules::kBombCoins));
    if (isDouble) {
        TavrosiSoundManager::Play("win_big");
        co_await PopIn(m_bonusBarRect);
        co_await Seconds(0.5f);
        co_await DropAway(m_bonusBarRect, kBonusDrop);
        ShowLoot(loot);
    }
    AskForRating();
}

void UIAttack::ShowLoot(int coins) {
    ShowOutcome(Localised("MENU_YOU_ATTACK_TEXT", Opponent().GetData().GetFormatName(),
                          CoinFormats::MoneyFormat(coins)));
}

void UIAttack::StopButtonAnim() {
    // Two dips running together would both set the button's height, so the earlier one is stopped
    // first.
    StopRoutine(m_buttonDip);
    m_buttonDip = StartRoutine(DipStopButton());
}

Routine UIAttack::DipStopButton() {
    using TavrosiMathHelper::SmoothStep;
    for (float t = 0; t <= 1.75f; t += Time::Delta()) {
        const float depth = t < 0.75f ? SmoothStep(4 * t) : 1 - SmoothStep(t - 0.5f);
        m_stopButtonRect->SetY(-depth * kButtonDip);
        co_await NextFrame();
    }
}

}  // namespace vidovaro
