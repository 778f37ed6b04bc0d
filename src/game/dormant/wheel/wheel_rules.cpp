/*
 * Lays out the twelve sectors and moves the wheel frame by frame. A held spin gains speed; the
 * first Step that is not held releases it, and it slows until IsOver. A steered release sets speed
 * and angle anew, so that its fixed run-out ends on a chosen sector.
 */
#include "game/dormant/wheel/wheel_rules.h"

namespace vidovaro {
namespace {

constexpr float kTopSpeed = 2;
constexpr float kSpeedUpPerSecond = 20;
constexpr float kSlowDownPerFrame = 0.017f;
constexpr float kDegreesPerFrame = -0.02f * 360;

// From top speed the wheel runs out eight sectors further on, so these lead to Pearl and to Amber.
constexpr std::array kPearlApproaches{-1.0f, 4.0f};
// From speed 2, losing 0.017 a frame, the wheel turns about -840 degrees, which ends where eight
// sectors forward would: 1 + 8 is sector 9, and 6 + 8 is 14 - 12 = sector 2, the two that pay
// Amber.
constexpr std::array kAmberApproaches{1.0f, 6.0f};
constexpr float kSteeredShare = 0.3f;
/// The part of a sector's width in which a steered wheel stops.
constexpr float kScatter = 0.8f;

Sector Coins(float coins, SectorIcon icon) {
    return {{.m_coins = coins}, icon};
}

}  // namespace

std::array<Sector, kWheelSectors> SectorTable(float pearl, float amber) {
    using enum SectorIcon;
    const auto pearlOr = [pearl](float coins) {
        return pearl > 0 ? Sector{{.m_pp = pearl}, Pearl} : Coins(coins, SmallCoins);
    };
    const auto amberOr = [amber](float coins) {
        return amber > 0 ? Sector{{.m_am = amber}, Amber} : Coins(coins, SmallCoins);
    };
    // The index is the sector. The approaches count on Pearl at 0 and 7 and on Amber at 2 and 9,
    // so move them together.
    return {pearlOr(4),
            Coins(24, MediumCoins),
            amberOr(2),
            Coins(50, HugeCoins),
            Sector{},
            Coins(100, HugeCoins),
            Sector{{.m_freeSpin = 3}, FreeSpins},
            pearlOr(10),
            Coins(40, MediumCoins),
            amberOr(8),
            Sector{},
            Coins(16, SmallCoins)};
}

WheelSpin::WheelSpin(float angle, bool steered, RandomSource& random)
    : m_random(random),
      m_angle(angle),
      m_steered(steered),
      m_rotVel(random.Float(0.2f, 1)),
      m_stopVelFactor(steered ? 1 : random.Float(0.9f, 1)) {}

void WheelSpin::Step(bool held, float deltaTime) {
    if (held && !m_stopped) {
        m_rotVel = std::min(m_rotVel + deltaTime * kSpeedUpPerSecond, kTopSpeed);
    } else {
        if (!m_stopped) Release();
        m_rotVel = std::max(m_rotVel - kSlowDownPerFrame * m_stopVelFactor, 0.0f);
    }
    m_angle = std::fmod(m_angle + m_rotVel * kDegreesPerFrame, 360.0f);
}

void WheelSpin::Release() {
    m_stopped = true;
    if (!m_steered) return;
    m_rotVel = kTopSpeed;
    const float draw = m_random.Value();
    // A draw up to 0.3 picks Pearl and one up to 0.6 Amber; above that the angle stays and luck
    // decides.
    if (draw > 2 * kSteeredShare) return;
    const float approach = m_random.Pick(draw <= kSteeredShare ? kPearlApproaches : kAmberApproaches);
    m_angle = (approach + (m_random.Value() - 0.5f) * kScatter) * kSectorDegrees;
}

}  // namespace vidovaro
