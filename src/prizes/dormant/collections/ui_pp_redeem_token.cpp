/*
 * Runs the page where packages and skins are redeemed and gold is exchanged for diamonds. A click
 * passes through the base class, then the exits and the order stages, and last the page's own
 * controls, which check that the player can pay before they open a request. An open request
 * disables the controls beneath it; cancelling, success and failure enable them again. Enabling
 * the page starts it afresh, with its dialogs hidden and its tabs laid out from the stored choice.
 */
#include "prizes/dormant/collections/ui_pp_redeem_token.h"

#include <utility>

#include "engine/ui/button.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "game/video/base_game_manager.h"
#include "prizes/dormant/collections/ui_pp_diamond_ex.h"
#include "prizes/dormant/skins/skin_popups.h"
#include "prizes/dormant/skins/ui_pp_package_skin.h"
#include "prizes/redeem/send_review_handler.h"
#include "prizes/redeem/video_stages.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/wallet_handler.h"

namespace vidovaro {

void UIPPRedeemToken::OnCreate() {
    TavrosiRedeemEntityPage::OnCreate();
    m_waletHandler->SetUp(*this);
}

void UIPPRedeemToken::OnEnable() {
    // Comes before UpdateTab, which picks among the active tabs and passes on the index they are
    // given here.
    UpdateGraphics();
    m_popUpBar->Hide();
    m_orderRequestHandler->Hide();
    HideWaitingIcon();
    // A request still open when the page was left would otherwise keep the controls disabled.
    CancelRequest();
    UpdateTab();
}

void UIPPRedeemToken::OnFrame() {
    TavrosiRedeemEntityPage::OnFrame();
    // The flag is cleared before the update, so a change flagged while it runs is picked up on the
    // next frame. Several changes in one frame cost one update.
    if (std::exchange(_isDirty, false)) UpdateAmounts();
}

void UIPPRedeemToken::UpdateGraphics() {
    // Shown tabs are numbered without gaps: if the second, fourth and fifth are chosen, they get
    // 0, 1 and 2. The order is that of m_gameEntityNodes, not of the stored slots, and the number
    // decides the package ids.
    for (int shown = 0; GameEntityNode * tab : m_gameEntityNodes) {
        const bool chosen = GameEntity::TokenList::IsTokenSelected(tab->m_game);
        tab->Owner().SetActive(chosen);
        if (chosen) tab->SetGameAsset(*GetGameAssets(tab->m_game));
        tab->SetIndex(chosen ? shown++ : 0);
    }
}

void UIPPRedeemToken::UpdateTab() {
    const auto isShown = [](const GameEntityNode* tab) { return tab && tab->Owner().IsActive(); };
    // The reset is needed although the collection stays the same: its tab may have a new index,
    // which the panel has to take over.
    if (isShown(m_currGame)) return SetCurrGame(GetCurrGame(), true);
    const auto first = std::ranges::find_if(m_gameEntityNodes, isShown);
    // When no tab is shown, Meadow's hidden one is used. Its index is 0, so the packages still get
    // valid numbers.
    SetCurrGame(first == m_gameEntityNodes.end() ? Collection::Meadow : (*first)->m_game, true);
}

void UIPPRedeemToken::SetCurrGame(Collection game, bool reset) {
    GameEntityNode* chosen = GetGameEntityNode(game);
    // A collection without a tab leaves the current one in place.
    if (!chosen || (!reset && chosen == m_currGame)) return;
    // Clearing all the tabs first leaves just the chosen one selected, whatever was selected
    // before.
    for (GameEntityNode* tab : m_gameEntityNodes) tab->UnSelect();
    m_currGame = chosen;
    chosen->Select();
    m_waletHandler->Show(*chosen);
}

GameEntityNode* UIPPRedeemToken::GetGameEntityNode(Collection game) const {
    const auto found = std::ranges::find(m_gameEntityNodes, game, &GameEntityNode::m_game);
    return found == m_gameEntityNodes.end() ? nullptr : found->Get();
}

void UIPPRedeemToken::EnableUnderUIInteractable() {
    SetInteractive(*m_underUI, true);
    m_waletHandler->EnableInteractable();
}

void UIPPRedeemToken::DisableUnderUIInteractable() {
    SetInteractive(*m_underUI, false);
    m_waletHandler->DisableInteractable();
}

bool UIPPRedeemToken::IsOrderPanelShowing() const {
    return m_orderRequestHandler->Owner().IsActive();
}

void UIPPRedeemToken::OnButtonClicked(Button& button) {
    // Clicks are dropped during a wait, before even the base class gets them, so nothing can start
    // a second request meanwhile.
    if (IsWaiting()) return;
    TavrosiRedeemEntityPage::OnButtonClicked(button);
    if (IsName(button, "WalletExitButton") || IsName(button, "OrderRequestExitButton")) {
        Exit();
    } else if (!IsOrderPanelShowing() || IsName(button, "PPRedeemWatchButton")) {
        // Behind an open order panel nothing but the watch button gets this far. The order stages
        // have the first say, and what they do not take goes to the page's controls.
        if (!OnStageButtonClicked(button)) OnControlClicked(button);
    }
}

void UIPPRedeemToken::OnControlClicked(Button& button) {
    const Node& node = button.Owner();
    const std::string& name = node.Name();
    if (name == "ExitButton" || name == "NoThanksButton") {
        Exit();
    } else if (name == "GameEntityButton") {
        // Without a reset, a click on the current tab does nothing.
        if (const auto* tab = node.GetInParents<GameEntityNode>()) SetCurrGame(tab->m_game, false);
    } else if (name == "RequirementExitButton" || name == "SendReviewExitButton") {
        CancelRequest();
    } else if (name == "AmberCaratsButton1" || name == "AmberCaratsButton2") {
        SayNotEnoughCash();
    } else if (name == "PPRedeemButton") {
        if (auto* item = node.GetInParents<TavrosiPackageEntity>()) RequestItem(*item);
    } else if (name == "SendReviewButton") {
        m_sendReveiwHandler->SendReview(*this);
    } else if (name == "MorePiecesButton") {
        if (auto* popup = FindPage<UIPPGetMorePuzzle>())
            popup->ShowPPUI(*node.GetInParents<UIPPPackageSkin>());
    } else if (NameContains(button, "PPDiamondExButton")) {
        if (auto* offer = node.GetInParents<UIPPDiamondEx>()) RequestDiamonds(*offer);
    }
}

void UIPPRedeemToken::OnBackButtonDown() {
    // A wait, a video or one of the puzzle dialogs keeps the back button from closing this page
    // underneath it.
    if (IsWaiting() || IsWaitingForVideo() || IsPageEnabled<UIPPGetMorePuzzle, UIPPPuzzleRandom>()) return;
    TavrosiRedeemEntityPage::OnBackButtonDown();
    // With a request open, the first press closes the request and the next one leaves the page.
    m_sendReveiwHandler->IsShowing() ? CancelRequest() : Exit();
}

void UIPPRedeemToken::RequestItem(TavrosiPackageEntity& item) {
    if (!item.CanRedeem()) {
        return ShowPopupText(
            Localised(item.IsSkin() ? "MENU_NOT_ENOUGH_PIECES_TEXT" : "MENU_NOT_ENOUGH_DIAMOND_TEXT"));
    }
    // CancelRequest, OnItemRedeemed and OnItemRedeemFailed enable the controls again.
    DisableUnderUIInteractable();
    m_sendReveiwHandler->Show(item);
}

void UIPPRedeemToken::RequestDiamonds(UIPPDiamondEx& offer) {
    if (!offer.CanRedeem()) return ShowPopupText(Localised("MENU_NOT_ENOUGH_GOLD_TEXT"));
    // If SendExReview answers false the controls stay usable; otherwise OnDiaExCallback frees
    // them.
    if (m_sendReveiwHandler->SendExReview(offer, *this)) DisableUnderUIInteractable();
}

void UIPPRedeemToken::CancelRequest() {
    m_sendReveiwHandler->Hide();
    EnableUnderUIInteractable();
}

void UIPPRedeemToken::ShowPopupText(const std::string& text, float delay) {
    m_popUpBar->Show(text, delay);
}

void UIPPRedeemToken::OnItemRedeemed(TavrosiPackageEntity& item) {
    TavrosiRedeemEntityPage::OnItemRedeemed(item);
    EnableUnderUIInteractable();
    if (item.IsProcessing()) ShowPopupText(REDEEM_SUCCESS_TEXT);
}

void UIPPRedeemToken::OnItemRedeemFailed(TavrosiPackageEntity& item) {
    TavrosiRedeemEntityPage::OnItemRedeemFailed(item);
    EnableUnderUIInteractable();
}

void UIPPRedeemToken::OnItemOrderEnd(bool success) {
    m_orderRequestHandler->Hide();
    EnableUnderUIInteractable();
    // OnItemProcessEnd is the base class's part alone, for a stage that ends without touching the
    // panel or the controls.
    OnItemProcessEnd(success);
}

void UIPPRedeemToken::OnDiaExCallback(UIPPDiamondEx& offer, bool success) {
    using namespace TavrosiPPCardHandler;
    CloseRequest();
    EnableUnderUIInteractable();
    if (!success) return ShowPopupText(Localised("MENU_REDEEM_FAILED_TEXT"));
    // Pays the amount that the offer shows instead of asking the rules again. Collecting comes
    // before the two refreshes, so that they can show the new balance.
    CollectCash(_Diamond, offer.GetExDiaEventName(), static_cast<float>(offer.GetDiamonds()));
    UpdateAllCash();
    UpdateAmounts();
}

void UIPPRedeemToken::OnRewared(bool success) {
    TavrosiRedeemEntityPage::OnRewared(success);
    if (success && IsOrderPanelShowing()) m_orderRequestHandler->UpdateAmount();
}

}  // namespace vidovaro
