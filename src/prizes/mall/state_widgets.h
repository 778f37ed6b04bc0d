#pragma once

#include "prizes/mall/order_record.h"
#include "prizes/redeem/stage_widgets.h"

namespace vidovaro {

class Button;
class Image;
class TavrosiOLMallItemEntity;

/// The part of a mall row that serves one state of its order.
class TavrosiOLMallStateEntity : public Component {
public:
    using State = MallOrderState;

    virtual void SetUp(TavrosiOLMallItemEntity& owned);
    virtual State GetState() const { return State::Invalid; }
    virtual void UpdateAmount() {}
    virtual void ResetFinished() { m_isFinished = false; }
    /// The order may move on.
    virtual bool IsFinished() const { return m_isFinished; }
    void SetFinished() { m_isFinished = true; }
    bool IsCurrState() const;

protected:
    Handle<TavrosiOLMallItemEntity> m_owned;

private:
    bool m_isFinished = false;
};

/// The name and price of a bundle, and its buy button, which is off while an order runs.
class TavrosiOLMallInfo final : public TavrosiOLMallStateEntity {
public:
    Handle<Text> m_nameText;
    Handle<Text> m_priceText;
    Handle<Button> m_buyButton;
    /// The lock on the buy button, while the bundle is for sale and the balance falls short of its price.
    Handle<Node> m_shortMark;

    State GetState() const override { return State::Info; }
    void UpdateAmount() override;
    /// Writes the name and the price as UpdateAmount would, and does nothing else.
    void FillTexts();

protected:
    /// The balance may change while the list shows.
    void OnFrame() override { ShowShortMark(); }

private:
    void ShowShortMark();
};

/// Counts the videos that pay the freight. Videos watched anywhere in the game count.
class TavrosiOLMallPayFreight final : public TavrosiOLMallStateEntity {
public:
    Handle<Text> m_requirementText;
    /// What paying at once would take.
    Handle<Text> m_couponPriceText;
    Handle<Image> m_meter;
    Handle<Text> m_videoProgressText;
    /// The lock on the freight button, while neither a coupon nor the coins pay the freight.
    Handle<Node> m_shortMark;

    State GetState() const override { return State::PayFreight; }
    void UpdateAmount() override;

protected:
    /// Coins and coupons may change while the list shows.
    void OnFrame() override;
};

/// A state that ends a fixed time after it began, and counts that time down.
class MallWait : public TavrosiOLMallStateEntity {
public:
    Handle<Text> m_requirementText;

    void UpdateAmount() final;
    void ResetFinished() final;

protected:
    virtual DateTime ReadEnd() const = 0;
    /// Has places for the hours, minutes and seconds.
    virtual std::string ReadFormat() const = 0;
    void OnFrame() final;

private:
    bool m_isCounting = false;
    /// Read once the time service has answered.
    std::optional<DateTime> m_end;
    std::string m_format;
    CountdownLabel m_countdown;
};

/// The first wait.
class TavrosiOLMallPending final : public MallWait {
public:
    static constexpr const char* PENDING_FORMAT =
        "The order is pending. It will be dealt with within\n\n"
        "<color=#9CFF00><size=130%>{0}h {1}m {2}s</size></color>";

    TimeSpan m_pendingTime = std::chrono::minutes(5);

    State GetState() const override { return State::Pending; }

private:
    DateTime ReadEnd() const override;
    std::string ReadFormat() const override { return PENDING_FORMAT; }
};

/// The second wait.
class TavrosiOLMallInDelivering final : public MallWait {
public:
    TimeSpan m_time = std::chrono::minutes(10);

    State GetState() const override { return State::InDelivering; }

private:
    DateTime ReadEnd() const override;
    std::string ReadFormat() const override;
};

/// Names the goods that arrived, or says that the price was returned. It never finishes.
class TavrosiOLMallDelivered final : public TavrosiOLMallStateEntity {
public:
    Handle<Text> m_requirementText;

    State GetState() const override { return State::Delivered; }
    void UpdateAmount() override;
};

}  // namespace vidovaro
