#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

/// A congratulation that a press anywhere closes, once it has been up for a moment.
class UIWinPP : public TavrosiUIPage {
protected:
    void OnFrame() override;
};

}  // namespace vidovaro
