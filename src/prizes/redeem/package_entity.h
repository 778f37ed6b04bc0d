#pragma once

#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/redeem/item_order.h"
#include "prizes/redeem/prize.h"

namespace vidovaro {

class CongratsHandler;
class CurrencyOrderRequest;
class CurrencyProcessing;
class CurrencyTransferFailed;
class CurrencyTransferring;
class CurrencyWaitingForTransfer;
class GameEntity;
class Image;
class SkarrowCurrencyTobePaid;
class StageTrack;
class TavrosiRedeemEntityPage;
class Text;
struct TavrosiSDKMoreItem;
struct TokenAssets;

/// A redeemable item of the current wallet, and its row. Its stage lives in the store alone. Every order
/// ends with the prize granted once or with the whole amount returned; a transition called in another
/// stage than its own does nothing.
class TavrosiPackageEntity : public Component {
public:
    static constexpr int k24HourItem = ItemOrder::k24HourItem;

    int m_id = 0;
    Currency m_currency = Currency::Pearl;

    // A row may leave out any of these parts.
    Handle<Image> m_icon;
    Handle<Text> m_targetText;
    Handle<Text> m_targetText2;
    Handle<Text> m_targetText3;
    Handle<Text> m_prizeText;
    /// How far the balance has come toward the amount.
    Handle<Image> m_savingsMeter;
    Handle<Text> m_savingsText;
    /// Shown while the balance does not pay for a request.
    Handle<Node> m_shortMark;
    Handle<StageTrack> m_track;
    Handle<Node> m_redeemHolder;
    Handle<CurrencyProcessing> m_processingHandler;
    Handle<SkarrowCurrencyTobePaid> m_processingHandlerRule2;
    Handle<CurrencyOrderRequest> m_orderHandler;
    Handle<CurrencyOrderRequest> m_orderHandlerRule2;
    Handle<CurrencyWaitingForTransfer> m_feeHandler;
    Handle<CurrencyTransferring> m_transferringHandler;
    Handle<CurrencyTransferFailed> m_transferFailedHandler;
    Handle<CongratsHandler> m_congratsHandler;

    /// Binds the page, and makes the item the owner of its stage widgets.
    virtual void SetUp(TavrosiRedeemEntityPage& redeemUI, GameEntity* gameEntity = nullptr);
    virtual Sprite GetIconSprite() const;
    virtual std::string GetValueText() const { return GetPriceText(); }
    std::string GetPriceText() const;
    virtual void SetGameAsset(const TokenAssets* /*assets*/) {}
    /// Works the amount out anew and refreshes the row; a redeemed item's row is hidden.
    virtual void UpdateAmount();
    /// Works the amount out anew and writes the row's texts as UpdateAmount would, and does nothing else:
    /// no stage is shown or ended.
    void FillTexts();
    virtual int GetGame() const { return -1; }
    /// With the id, it names the item's stored values.
    virtual std::string GetSaveText() const;
    virtual float GetCurrAmount() const;
    /// What a request made now would deliver.
    virtual std::optional<Prize> GetPrize() const;
    /// Names the running order's prize, or else the one on offer.
    virtual std::string GetPrizeText() const;
    /// Tells every video and wait between the request and the prize.
    std::string GetTermsText() const;

    /// Shows the widget of the current stage and refreshes it, which may end the stage.
    void UpdateStatus();

    /// Stores the order with its amount and prize. Call it in the frame that lowers the balance.
    void StartProcessing();
    void ProcessingEnd(bool success);
    void OrderRequestEnd(bool success);
    void WaitingForTransferEnd();
    void TransferringEnd();
    void TransferringFailedEnd();
    void DeliveringEnd();
    void ReturnCurrencyBack();
    /// Refreshes the row once its processing or order request has ended, here or on another road, and tells
    /// the page how.
    void OnStageEnded(RedeemStage ended);

    /// The item's stored order, in the current wallet.
    ItemOrder Order() const;
    RedeemStage GetStage() const { return TavrosiDumbrelUserData::GetStage(GetSaveText(), m_id); }
    bool IsAvailable() const { return GetStage() == RedeemStage::Available; }
    bool IsProcessing() const { return GetStage() == RedeemStage::Processing; }
    bool IsOrderRequest() const { return GetStage() == RedeemStage::OrderRequest; }
    bool IsWaitingForTransfer() const { return GetStage() == RedeemStage::WaitingForTransfer; }
    bool IsTransferring() const { return GetStage() == RedeemStage::Transferring; }
    bool IsTransferFailed() const { return GetStage() == RedeemStage::TransferFailed; }
    bool IsDelivering() const { return GetStage() == RedeemStage::Delivering; }
    bool IsRedeemed() const { return GetStage() == RedeemStage::Redeemed; }
    bool IsDirty() const { return !IsAvailable(); }

    bool IsCash() const { return TavrosiPPCardHandler::IsCash(m_currency); }
    bool IsToken() const { return TavrosiPPCardHandler::IsToken(m_currency); }
    bool IsSkin() const { return TavrosiPPCardHandler::IsSkin(m_currency); }
    bool Is24HExchangeEvent() const { return m_id == k24HourItem; }
    /// The 24-hour item or a withdrawal: it takes whatever the wallet holds.
    bool IsWholeBalance() const;
    bool CanRedeem() const { return CanAfford(GetCurrAmount(), m_targetAmount); }

    Currency GetCurrency() const { return m_currency; }
    float GetAmount() const { return m_targetAmount; }
    int GetAdsNumber() const { return m_adsShowNumber; }
    const TavrosiSDKMoreItem* GetVoskItem() const { return m_item; }
    DateTime GetItemDeliveryTime() const;
    int GetItemDeliveryAdNumber() const;
    DateTime GetDeliveringDate() const;
    DateTime GetTransferringDate() const;

protected:
    Handle<TavrosiRedeemEntityPage> m_redeemUI;
    int m_adsShowNumber = 0;
    /// -1 until the first UpdateAmount.
    float m_targetAmount = -1;
    const TavrosiSDKMoreItem* m_item = nullptr;

private:
    std::string OrderKey() const { return Order().OrderKey(); }
    void ReadAmount();
    /// What the running order cost, or else what a request would.
    float ShownAmount() const;
    void ShowAmount();
    void ShowSavings();
    std::string SavingsText() const;
};

/// The Pearl and Amber item.
class UIPPPackage final : public TavrosiPackageEntity {};

}  // namespace vidovaro
