#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Text;

/// The running total of a raid.
class StoleMoneyCounter : public Component {
public:
    Handle<Text> m_text;

    void ResetMe();
    /// Adds `coins` to the total and counts up to it.
    void SetCoins(int coins);
    bool IsFinished() const { return m_coins == m_targetCoins; }
    /// The total as shown.
    int GetAddedCoins() const { return m_coins; }

private:
    Routine CountUp();
    void Show(int coins);

    int m_coins = 0;
    int m_targetCoins = 0;
};

}  // namespace vidovaro
