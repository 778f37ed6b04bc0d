/*
 * Places the light from the global clock, so lights keep their offsets whenever they were created.
 */
#include "prizes/collect/ui_light_effect.h"

#include "framework/maths/math_helper.h"

namespace vidovaro {

void UILightEffect::OnCreate() {
    m_orgAnchor = Owner().Position();
    Owner().SetX(m_orgAnchor.x + m_range.x);
}

void UILightEffect::OnFrame() {
    constexpr double kSweepSeconds = 2;
    // The phase runs from 0 up to 2: 5 seconds give 0.5, mid-sweep, and 7 give 1.5, at rest.
    const auto phase = static_cast<float>(std::fmod((Time::Elapsed() + m_delayTimer) / kSweepSeconds, 2));
    Owner().SetX(m_orgAnchor.x + Lerp(m_range.x, m_range.y, TavrosiMathHelper::SmoothStep(phase)));
}

}  // namespace vidovaro
