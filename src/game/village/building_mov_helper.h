#pragma once

#include "framework/animation/mov_on_enable.h"

namespace vidovaro {

/// The slide of a village view: in from one side and out to the other, with a shake for bomb hits.
class BuildingMovHelper : public ZupMovOnEnable {
public:
    void Shake(float seconds) { m_shakeTimer = seconds; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void HeadFor(bool farSide);

    bool m_towardFarSide = false;
    float m_shakeTimer = 0;
};

}  // namespace vidovaro
