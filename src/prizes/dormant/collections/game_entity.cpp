/*
 * Stores which collections have a tab, and shows the one that is picked. A tab hands its position
 * and its collection to the panel; the rows then take emblem, name and packages from the shared
 * assets and refresh their amounts. SetUp has to come first, because SetToken changes nothing
 * while the rows have no page.
 */
#include "prizes/dormant/collections/game_entity.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "prizes/dormant/collections/ui_pp_package_coin.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/video_stages.h"
#include "prizes/wallet/wallet_handler.h"

namespace vidovaro {
namespace {

constexpr float kSelectedTabScale = 1.1f;
constexpr float kTabSwellRate = 10;

bool IsSlot(int slot) {
    return slot >= 0 && slot < GameEntity::TokenList::kSlots;
}

}  // namespace

std::string GameEntity::TokenList::GetName(int slot) {
    // Keys count from 1, so slot 0 is stored under TOKEN_LIST_1.
    return Format(PREFIX, slot + 1);
}

Collection GameEntity::TokenList::GetTokenByIndex(int slot) {
    // A slot that was never stored reads as -1, which CollectionAt turns into Invalid, as it does
    // with a number out of range.
    return IsSlot(slot) ? CollectionAt(Prefs::GetInt(GetName(slot), -1)) : Game::Invalid;
}

void GameEntity::TokenList::SetTokenByIndex(Game game, int slot) {
    if (IsSlot(slot)) Prefs::SetInt(GetName(slot), static_cast<int>(game));
}

// Asking for Invalid finds an empty slot, which is what AreAllTokenSelected relies on.
bool GameEntity::TokenList::IsTokenSelected(Game game) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (GetTokenByIndex(slot) == game) return true;
    }
    return false;
}

void GameEntity::SetUp(TavrosiRedeemEntityPage& page) {
    m_ui = page;
    for (UIPPPackageCoin* package : m_nodes) package->SetUp(page, this);
    for (TavrosiPackageEntity* skin : m_skinNodes) skin->SetUp(page, this);
}

void GameEntity::SetToken(Game game) {
    const TokenAssets* assets = GameResources::I().GetGameAssets(game);
    if (!m_ui || !assets) return;
    m_emblem->sprite = assets->m_iconSpr;
    m_nameText->SetText(assets->m_name);
    // Ids run on from tab to tab: with two packages, the tab at index 2 gives them 4 and 5.
    for (UIPPPackageCoin* package : m_nodes) {
        package->m_id = package->m_index + m_index * static_cast<int>(m_nodes.size());
        package->SetGameAsset(assets);
    }
    for (TavrosiPackageEntity* skin : m_skinNodes) skin->SetGameAsset(assets);
    UpdateAmounts();
}

void GameEntity::UpdateAmounts() {
    for (UIPPPackageCoin* package : m_nodes) package->UpdateAmount();
    for (TavrosiPackageEntity* skin : m_skinNodes) skin->UpdateAmount();
}

bool GameEntity::HaveOrderRequest() const {
    return std::ranges::any_of(m_nodes, &UIPPPackageCoin::IsOrderRequest);
}

void GameEntityNode::SetGameAsset(const TokenAssets& assets) {
    Owner().SetActive(true);
    m_icon->sprite = assets.m_iconSpr;
}

void GameEntityNode::OnFrame() {
    // The target comes from the scale at creation, not the current one, so the swelling does not
    // build up from frame to frame. At 0.02 seconds a frame, the tab covers a fifth of the
    // remaining way.
    const Vec2 target = m_orgScale * (m_selectedFrame->IsActive() ? kSelectedTabScale : 1);
    Owner().SetScale(Lerp(Owner().Scale(), target, kTabSwellRate * Time::Delta()));
}

void UIPPCoinWalletHandler::Show(const GameEntityNode& tab) {
    // The index goes first, since SetToken works out the package ids from it.
    m_game->SetIndex(tab.GetIndex());
    Show(tab.m_game);
}

void UIPPCoinWalletHandler::Show(Collection game) {
    EnableInteractable();
    Owner().SetActive(true);
    m_game->SetToken(game);
}

void UIPPCoinWalletHandler::EnableInteractable() {
    SetInteractive(*m_canvasGroup, true);
}

void UIPPCoinWalletHandler::DisableInteractable() {
    SetInteractive(*m_canvasGroup, false);
}

UIPPPackageCoin* UIPPCoinWalletHandler::GetOrderPackage() const {
    for (UIPPPackageCoin* package : m_game->m_nodes) {
        if (package->m_orderHandlerRule2->Owner().IsActive()) return package;
    }
    return nullptr;
}

}  // namespace vidovaro
