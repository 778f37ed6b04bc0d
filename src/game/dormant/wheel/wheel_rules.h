#pragma once

#include <array>

#include "game/dormant/wheel/dp_resources_manager.h"

namespace vidovaro {

inline constexpr int kWheelSectors = 12;
/// Sector i lies this many degrees times i clockwise of the first.
inline constexpr float kSectorDegrees = 360.0f / kWheelSectors;

enum class SectorIcon { SmallCoins, MediumCoins, BigCoins, HugeCoins, Pearl, Amber, FreeSpins, BadLuck };

struct Sector {
    SupplyBoxItem reward;
    SectorIcon icon = SectorIcon::BadLuck;
};

/// Two sectors pay `pearl` and two pay `amber`; for an amount of 0 they pay a few coins instead.
std::array<Sector, kWheelSectors> SectorTable(float pearl, float amber);

/// The motion of one spin. It advances by frames, not by time, so that a release that is steered toward
/// Pearl or Amber always travels equally far.
class WheelSpin {
public:
    /// With `steered`, three releases in ten end on Pearl and three on Amber, besides those that luck sends
    /// there.
    WheelSpin(float angle, bool steered, RandomSource& random);

    /// One frame. Once the wheel is released, holding it again does nothing.
    void Step(bool held, float deltaTime);

    /// Degrees, counter-clockwise.
    float Angle() const { return m_angle; }
    bool IsReleased() const { return m_stopped; }
    bool IsOver() const { return m_stopped && m_rotVel <= 0; }

private:
    void Release();

    RandomSource& m_random;
    float m_angle;
    bool m_steered;
    float m_rotVel;
    float m_stopVelFactor;
    bool m_stopped = false;
};

}  // namespace vidovaro
