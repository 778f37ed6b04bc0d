#pragma once

#include "framework/pages/ui_mov_helper.h"

namespace vidovaro {

/// A show-and-hide slider for use without a page: it moves itself every frame. Pages leave it alone.
class UIMovHelper2 final : public ShowHideSlider {
public:
    /// Jumps to the hidden position.
    void Reset() { JumpOut(); }

private:
    void OnFrame() override { Step(); }
};

}  // namespace vidovaro
