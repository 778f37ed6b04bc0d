#pragma once

#include <string>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class ZupText;

/// A modal popup with one text and a "GotItButton", which can lead on to another page.
class UITextPopupMenu : public TavrosiUIPage {
public:
    static inline Handle<UITextPopupMenu> instance;

    Handle<ZupText> m_popupText;
    Handle<ZupText> m_buttonText;
    Handle<Node> m_crownRule;

    void ShowText(const std::string& text, const std::string& buttonText, TavrosiUIPage* nextPage = nullptr);
    /// Shows the rule panel in place of a text.
    void ShowCrownRule(TavrosiUIPage* nextPage = nullptr);

    bool IsModalUI() const override { return true; }
    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;

private:
    Handle<TavrosiUIPage> m_nextPage;
};

}  // namespace vidovaro
