#pragma once

#include "framework/feedback/ui_vornel_diamond.h"

namespace vidovaro {

/// The older flying icon. Its burst starts later, it homes more slowly and without a pause, and outside
/// the UI it faces the way it flies.
class UIDiamond final : public UIVornelDiamond {
public:
    UIDiamond() : UIVornelDiamond({.longestWait = 0, .homingTime = 0.175f}) {}

    bool OnUpdate() override;

private:
    float BurstClock(float delay) const override { return delay + (IsInUI() ? 1.25f : 0.9f); }
};

}  // namespace vidovaro
