#pragma once

#include <array>
#include <string>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class ZupText;

/// A title, a message and up to three answers. The chosen one goes to a page's OnMessageReceiver.
/// The first button keeps the label it was built with, and a press on the "DarkPanel" counts as one on it.
class UIZupMessageBox : public TavrosiUIPage {
public:
    /// The localiser keys of the answers.
    static constexpr std::array l_szMBText{"MB_YES",      "MB_NO",    "MB_OK",    "MB_CANCEL", "MB_QUIT",
                                           "MB_CONTINUE", "MB_RETRY", "MB_LATER", "MB_RATE",   "MB_WATCH"};
    static inline Handle<UIZupMessageBox> instance;

    Handle<Node> m_primaryButton;
    Handle<Node> m_secondaryButton;
    Handle<Node> m_tertiaryButton;
    Handle<ZupText> m_titleText;
    Handle<ZupText> m_messageText;
    Handle<ZupText> m_secondaryText;
    Handle<ZupText> m_tertiaryText;
    /// The first button's answer. Set on the object, it lets a box that was only enabled be closed.
    MB m_primary = MB::INVALID;

    void ShowMessage(std::string header, std::string message, MB primary, MB secondary, MB tertiary,
                     TavrosiUIPage* receiver, std::string id);
    void UpdateBox();

    void SetTitleText(const std::string& text);
    void SetMessageText(const std::string& text);
    void SetSecondaryText(const std::string& text);
    void SetTertiaryRichText(const std::string& text);

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void PlaceButtons();
    MB AnswerOf(const Button& button) const;

    Handle<TavrosiUIPage> m_receiver;
    std::string m_sReceiverID;
    MB m_secondary = MB::INVALID;
    MB m_terriary = MB::INVALID;
    std::string m_sHeader;
    std::string m_sMessage;
    Vec2 m_vSecondaryOrgPos{0};
    Vec2 m_vTertiaryOrgPos{0};
};

}  // namespace vidovaro
