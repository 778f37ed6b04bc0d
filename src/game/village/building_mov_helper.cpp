/*
 * Steers the inherited slide so that a view enters and leaves on different sides, and adds a
 * random jitter while a shake lasts.
 */
#include "game/village/building_mov_helper.h"

#include "engine/core/random.h"

namespace vidovaro {

void BuildingMovHelper::OnEnable() {
    HeadFor(false);
    ZupMovOnEnable::OnEnable();
}

void BuildingMovHelper::OnFrame() {
    HeadFor(IsMovingOut());
    m_offset = Vec2(0);
    if (m_shakeTimer > 0) {
        m_shakeTimer -= Time::Delta();
        // The jitter fades with the time left: up to 25 with half a second to go, down to 10 just
        // before it stops.
        m_offset = Vec2(CosmeticRng().InsideUnitSphere()) * (m_shakeTimer * 30 + 10);
    }
    ZupMovOnEnable::OnFrame();
}

void BuildingMovHelper::HeadFor(bool farSide) {
    // The sign is turned only when the side changes. This runs every frame, and turning it each
    // time would make the offset alternate.
    if (std::exchange(m_towardFarSide, farSide) != farSide) m_offsetOut = -m_offsetOut;
}

}  // namespace vidovaro
