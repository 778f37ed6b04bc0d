#pragma once

#include "framework/effects/combine_effect.h"

/// Ready-made particle effects. Each adds an inactive child to `parent`, drawn where it stands among its
/// siblings; move or scale it through `Owner()`, and Play shows it. The widths are at scale 1.
namespace vidovaro::content {

/// A fountain of coins, 1000 wide. Its node also carries the EffectMainModuleModify that thins it out.
CombineEffect& AddCoinBurst(Node& parent);
/// A quick glitter, 300 wide: an icon lands on its counter.
CombineEffect& AddSparkleBurst(Node& parent);
/// Stars and a ring, 700 wide: an upgrade, a finished goal.
CombineEffect& AddStarBurst(Node& parent);
/// A shower of paper that covers the screen when played from its centre.
CombineEffect& AddConfetti(Node& parent);
/// A blast of fire, smoke and rubble, 800 wide.
CombineEffect& AddExplosion(Node& parent);
/// A low cloud of dust, 450 wide: building work, an empty safe.
CombineEffect& AddDustPuff(Node& parent);
/// A blue bubble and rings, 750 wide: a blocked attack.
CombineEffect& AddShieldRing(Node& parent);

// These play until they are stopped.

/// A rising column of smoke.
CombineEffect& AddSmokeLoop(Node& parent);
/// Flames under smoke: a damaged building.
CombineEffect& AddFireLoop(Node& parent);
/// Glints that come and go all over a box of `size`.
CombineEffect& AddTwinkleLoop(Node& parent, Vec2 size);

}  // namespace vidovaro::content
