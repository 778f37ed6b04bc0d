#pragma once

#include "prizes/redeem/stage_widgets.h"
#include "prizes/redeem/video_deadlines.h"

namespace vidovaro {

class Image;

/// Shows a stage that counts videos against a deadline, and tells the page how it ended. The stage's rule
/// (VideoDeadlines) decides it, here while it is shown and elsewhere when a video is counted or the game
/// starts.
class VideoStage : public StageWidget {
public:
    Handle<Text> m_videoProgressText;
    Handle<Text> m_requirementText;
    /// The time left.
    Handle<Text> m_deliveryText;
    Handle<Image> m_meter;

    void UpdateAmount() final;

    bool IsFinished() const { return !m_isTimeOver && m_videoAdsNumber >= m_terms.videos; }
    bool IsProcessing() const { return !m_isTimeOver && !IsFinished(); }
    bool IsFailed() const { return m_isTimeOver; }
    bool IsTimeOver() const { return m_isTimeOver; }

protected:
    using Terms = VideoDeadlines::Terms;
    using Outcome = VideoDeadlines::Outcome;
    using Moment = VideoDeadlines::Moment;

    /// The owner's stage that this widget shows.
    virtual RedeemStage Stage() const = 0;
    virtual Terms ReadTerms() const = 0;
    /// Stores how the owner's stage ends, as decided at `moment`; true when it changed.
    virtual bool End(Outcome outcome, const Moment& moment) = 0;
    void OnFrame() override;

    std::string ORDER_DELIVERY_TIME_FORMAT;
    std::string MUST_WATCH_FORMAT;

private:
    /// The owner has left the stage: refreshes the row and tells the page.
    void OnStageEnded();

    Terms m_terms;
    /// The terms were read once the time service had answered, and so hold the stored start.
    bool m_termsOnServerTime = false;
    int m_videoAdsNumber = 0;
    bool m_isTimeOver = false;
    bool m_isCounting = false;
    CountdownLabel m_countdown;
};

/// The processing stage of a withdrawal, which videos or time pass.
class CurrencyProcessing : public VideoStage {
public:
    void SetOwned(TavrosiPackageEntity& item) override;

private:
    RedeemStage Stage() const override { return RedeemStage::Processing; }
    Terms ReadTerms() const override;
    bool End(Outcome outcome, const Moment& moment) override;
};

using Currency24HProcessing = CurrencyProcessing;

/// The order-request stage: videos within a day, or the order is refunded. The 24-hour item starts a new
/// day instead.
class CurrencyOrderRequest : public VideoStage {
public:
    /// The lock on the skip button, shown while the coins fall short of its price.
    Handle<Node> m_skipLock;

    void SetOwned(TavrosiPackageEntity& item) override;
    virtual void Show(TavrosiPackageEntity& item);
    void Hide() { Owner().SetActive(false); }

protected:
    virtual bool RestartsWhenOver() const;
    void OnFrame() override;

private:
    RedeemStage Stage() const override { return RedeemStage::OrderRequest; }
    Terms ReadTerms() const override;
    bool End(Outcome outcome, const Moment& moment) override;
};

/// The order request as a panel of its own, which also shows the item.
class UIPPOrderRequestHandler final : public CurrencyOrderRequest {
public:
    Handle<Image> m_ppItem;
    Handle<Text> m_valueText;

    void Show(TavrosiPackageEntity& item) override;

private:
    bool RestartsWhenOver() const override { return false; }
};

}  // namespace vidovaro
