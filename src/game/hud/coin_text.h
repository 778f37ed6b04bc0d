#pragma once

#include "game/hud/coin_formats.h"
#include "game/hud/counter_motion.h"
#include "prizes/counters/currency_text.h"

namespace vidovaro {

/// A counter that rolls toward an amount of the player's or an opponent's.
class RollingCounter : public CurrencyText, public CoinFormats {
public:
    /// Coins and chips are whole: this hides the base's form with decimals.
    using CoinFormats::DIGIT_FORMAT;

    /// Hops when the counter first shows; optional.
    Handle<Node> m_holder;

    /// Shows the amount as it is, without rolling.
    void ResetMe() override;
    using CurrencyText::SetCarats;
    void SetCarats(int coins) override;

protected:
    explicit RollingCounter(double rollSeconds) : m_number(rollSeconds) {}

    virtual int Amount() const = 0;
    void OnEnable() override { ResetMe(); }
    void OnFrame() override;

private:
    RollingNumber m_number;
    CounterHop m_hop;
};

/// The coins of one village; at first the player's.
class CoinText : public RollingCounter {
public:
    CoinText() : RollingCounter(1.5) {}

    /// An opponent's index, or -1 for the player.
    void SetUserIndex(int userIndex);

private:
    int Amount() const override;

    int m_userIndex = -1;
};

/// The player's chips.
class ChipText : public RollingCounter {
public:
    ChipText() : RollingCounter(0.5) {}

private:
    int Amount() const override;
};

}  // namespace vidovaro
