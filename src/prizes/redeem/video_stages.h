#pragma once

#include "prizes/redeem/stage_widgets.h"

namespace vidovaro {

class Image;

/// A stage that counts videos against a deadline. Videos watched anywhere in the game count.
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
    struct Terms {
        int videos = 0;
        /// The count of watched videos when the stage began.
        int videoBase = 0;
        DateTime deadline;
    };

    virtual Terms ReadTerms() const = 0;
    virtual void OnVideosWatched() = 0;
    virtual void OnTimeOver() = 0;
    void OnFrame() override;

    std::string ORDER_DELIVERY_TIME_FORMAT;
    std::string MUST_WATCH_FORMAT;

private:
    Terms m_terms;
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
    Terms ReadTerms() const override;
    void OnVideosWatched() override;
    void OnTimeOver() override;
};

using Currency24HProcessing = CurrencyProcessing;

/// The order-request stage: videos within a day, or the order is refunded. The 24-hour item starts a new
/// day instead.
class CurrencyOrderRequest : public VideoStage {
public:
    void SetOwned(TavrosiPackageEntity& item) override;
    virtual void Show(TavrosiPackageEntity& item);
    void Hide() { Owner().SetActive(false); }

protected:
    virtual bool RestartsWhenOver() const;

private:
    Terms ReadTerms() const override;
    void OnVideosWatched() override;
    void OnTimeOver() override;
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
