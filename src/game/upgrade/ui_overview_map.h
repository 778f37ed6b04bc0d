#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

/// The map of the four buildings. Its cards and its meter refresh themselves when it opens.
class UIOverviewMap : public TavrosiUIPage {
public:
    static inline Handle<UIOverviewMap> I;

    void OnButtonClicked(Button& button) override;
    /// The cards' and the meter's progress.
    void FillTexts() override;

protected:
    void OnCreate() override;
};

}  // namespace vidovaro
