/*
 * Turns the icon along its flight after the base class has moved it.
 */
#include "game/dormant/block_puzzle/ui_diamond.h"

#include "framework/maths/helper.h"

namespace vidovaro {

bool UIDiamond::OnUpdate() {
    constexpr Vec2 kUp{0, 1};
    const bool arrived = UIVornelDiamond::OnUpdate();
    // A still icon has no direction and keeps its rotation.
    if (!IsInUI() && Velocity() != Vec2{0}) Owner().SetRotation(TavrosiHelper::GetAngle(Velocity(), kUp));
    return arrived;
}

}  // namespace vidovaro
