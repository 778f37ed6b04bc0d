#pragma once

#include "content/kit/widgets.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/animation/scale_on_enable.h"

namespace vidovaro::content {

/// The node pops up whenever it is shown.
ZupScaleOnEnable& PopIn(Parent target, float delay = 0);
/// The node slides in from `offset` whenever it is shown.
ZupMovOnEnable& SlideIn(Parent target, Vec2 offset, float delay = 0);
/// The node slides in from `offset` when its page is enabled, and back when it is disabled.
void SlideWithPage(Parent target, Vec2 offset);
/// The node wiggles now and then, to draw the eye.
void Wiggle(Parent target);

/// Turning rays, to go behind a prize.
Image& Glow(Parent parent, const Place& place, Color color = palette::kGold);
/// A ring of dots that turns while the player waits.
Node& Spinner(Parent parent, std::string name, const Place& place);

}  // namespace vidovaro::content
