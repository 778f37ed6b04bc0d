#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// A component that looks up its own references when it is created.
class PreSet : public Component {
public:
    /// With `editor`, references that are already set are looked up again.
    virtual void SetUp(bool /*editor*/) {}

    /// Runs SetUp(true) on every PreSet beneath `root`, or in the whole scene, inactive ones included.
    static void SetUpS(Node* root = nullptr);

protected:
    void OnCreate() override { SetUp(false); }
};

}  // namespace vidovaro
