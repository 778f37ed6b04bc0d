#include "game/raid/stole_money_counter.h"

#include "engine/text/text.h"
#include "framework/haptics/haptics.h"
#include "game/hud/coin_formats.h"

namespace vidovaro {

namespace {

constexpr float kCountSeconds = 1.1f;
constexpr int kFramesPerTick = 4;

}  // namespace

void StoleMoneyCounter::ResetMe() {
    StopAllRoutines();
    m_targetCoins = 0;
    Show(0);
}

void StoleMoneyCounter::SetCoins(int coins) {
    if (coins <= 0) return;
    StopAllRoutines();
    m_targetCoins = SaturatingAdd(m_targetCoins, coins);
    StartRoutine(CountUp());
}

Routine StoleMoneyCounter::CountUp() {
    const float rate = static_cast<float>(m_targetCoins - m_coins) / kCountSeconds;
    int frame = 0;
    for (float t = 0; t <= kCountSeconds; t += Time::Delta()) {
        Show(std::min(m_targetCoins, SaturatingAdd(m_coins, Saturate(rate * Time::Delta()))));
        if (frame++ % kFramesPerTick == 0) Haptics::Light();
        co_await NextFrame();
    }
    Show(m_targetCoins);
}

void StoleMoneyCounter::Show(int coins) {
    m_coins = coins;
    m_text->SetText(CoinFormats::MoneyFormat(coins));
}

}  // namespace vidovaro
