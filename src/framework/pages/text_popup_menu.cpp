#include "framework/pages/text_popup_menu.h"

#include "framework/layout/zup_text.h"

namespace vidovaro {

void UITextPopupMenu::OnCreate() {
    instance = this;
    TavrosiUIPage::OnCreate();
}

void UITextPopupMenu::ShowText(const std::string& text, const std::string& buttonText,
                               TavrosiUIPage* nextPage) {
    if (m_popupText) m_popupText->SetText(text);
    if (m_buttonText) m_buttonText->SetText(buttonText);
    Enable(true);
    m_nextPage = nextPage;
    if (m_crownRule) m_crownRule->SetActive(false);
}

void UITextPopupMenu::ShowCrownRule(TavrosiUIPage* nextPage) {
    ShowText("", "GOT IT", nextPage);
    if (m_crownRule) m_crownRule->SetActive(true);
}

void UITextPopupMenu::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (!IsName(button, "GotItButton")) return;
    Dismiss();
    if (m_nextPage) m_nextPage->Enable(true);
}

}  // namespace vidovaro
