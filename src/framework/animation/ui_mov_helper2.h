#pragma once

#include "framework/pages/ui_mov_helper.h"

namespace vidovaro {

/// A page's show-and-hide slider, for use without a page: it moves itself every frame.
class UIMovHelper2 : public UIMovHelper {
public:
    /// Jumps to the hidden position.
    void Reset() { ResetMe(); }

private:
    void OnFrame() override { OnUpdate(); }
};

}  // namespace vidovaro
