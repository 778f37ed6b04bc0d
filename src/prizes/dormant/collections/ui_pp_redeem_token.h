#pragma once

#include "prizes/dormant/collections/game_entity.h"
#include "prizes/redeem/redeem_entity_page.h"

namespace vidovaro {

class Toast;
class UIPPOrderRequestHandler;

/// The page of the collections: diamonds buy their packages, pieces complete their skins, and gold buys
/// diamonds.
class UIPPRedeemToken : public TavrosiRedeemEntityPage {
public:
    Handle<Toast> m_popUpBar;
    /// The page's controls, beneath its dialogs.
    Handle<CanvasGroup> m_underUI;
    Handle<UIPPCoinWalletHandler> m_waletHandler;
    Handle<UIPPOrderRequestHandler> m_orderRequestHandler;
    /// A tab for every collection.
    std::vector<Handle<GameEntityNode>> m_gameEntityNodes;

    /// Shows the tabs of the chosen collections, and numbers them.
    void UpdateGraphics();
    /// Shows the current tab again, or else the first one; Meadow when there is no tab.
    void UpdateTab();
    /// Without `reset`, the current collection is left as it is.
    void SetCurrGame(Collection game, bool reset);
    Collection GetCurrGame() const { return m_currGame ? m_currGame->m_game : Collection::Invalid; }
    static const TokenAssets* GetGameAssets(Collection game) {
        return GameResources::I().GetGameAssets(game);
    }
    GameEntityNode* GetGameEntityNode(Collection game) const;
    void EnableUnderUIInteractable();
    void DisableUnderUIInteractable();

    void OnButtonClicked(Button& button) override;
    void OnBackButtonDown() override;
    void ShowPopupText(const std::string& text, float delay = 0) override;
    void OnItemRedeemed(TavrosiPackageEntity& item) override;
    void OnItemRedeemFailed(TavrosiPackageEntity& item) override;
    void OnItemOrderEnd(bool success) override;
    /// Says how the stage ended.
    void OnItemProcessEnd(bool success) { TavrosiRedeemEntityPage::OnItemOrderEnd(success); }
    void OnDiaExCallback(UIPPDiamondEx& offer, bool success) override;
    void OnRewared(bool success) override;
    void UpdateAmounts() override { m_waletHandler->UpdateAmounts(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool IsOrderPanelShowing() const;
    void OnControlClicked(Button& button);
    void RequestItem(TavrosiPackageEntity& item);
    void RequestDiamonds(UIPPDiamondEx& offer);
    void CancelRequest();

    Handle<GameEntityNode> m_currGame;
};

}  // namespace vidovaro
