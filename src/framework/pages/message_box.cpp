#include "framework/pages/message_box.h"

#include "framework/layout/zup_text.h"
#include "framework/localisation/localizer.h"
#include "platform/log.h"

namespace vidovaro {
namespace {

bool IsAnswer(MB answer) {
    return answer > MB::INVALID && answer < MB::COUNT;
}

std::string_view KeyOf(MB answer) {
    return UIZupMessageBox::l_szMBText.at(static_cast<std::size_t>(answer));
}

std::string NameOf(MB answer) {
    constexpr std::string_view kKeyPrefix = "MB_";
    return std::string(IsAnswer(answer) ? KeyOf(answer).substr(kKeyPrefix.size()) : "INVALID");
}

void Write(ZupText* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void UIZupMessageBox::OnCreate() {
    instance = this;
    TavrosiUIPage::OnCreate();
    m_vSecondaryOrgPos = m_secondaryButton->Position();
    m_vTertiaryOrgPos = m_tertiaryButton->Position();
}

void UIZupMessageBox::OnFrame() {
    TavrosiUIPage::OnFrame();
    PlaceButtons();
}

void UIZupMessageBox::ShowMessage(std::string header, std::string message, MB primary, MB secondary,
                                  MB tertiary, TavrosiUIPage* receiver, std::string id) {
    Enable(true);
    m_sHeader = std::move(header);
    m_sMessage = std::move(message);
    m_primary = primary;
    m_secondary = secondary;
    m_terriary = tertiary;
    m_receiver = receiver;
    m_sReceiverID = std::move(id);
    UpdateBox();
    UpdateSortingOrder();
}

void UIZupMessageBox::UpdateBox() {
    SetTitleText(m_sHeader);
    SetMessageText(m_sMessage);
    if (IsAnswer(m_secondary)) SetSecondaryText(Localised(KeyOf(m_secondary)));
    if (IsAnswer(m_terriary)) SetTertiaryRichText(Localised(KeyOf(m_terriary)));
    m_primaryButton->SetActive(IsAnswer(m_primary));
    m_secondaryButton->SetActive(IsAnswer(m_secondary));
    m_tertiaryButton->SetActive(IsAnswer(m_terriary));
    PlaceButtons();
    platform::Log(NameOf(m_primary) + " " + NameOf(m_secondary) + " " + NameOf(m_terriary));
}

void UIZupMessageBox::PlaceButtons() {
    const Vec2 midpoint = (m_vSecondaryOrgPos + m_vTertiaryOrgPos) / 2.0f;
    const bool secondary = IsAnswer(m_secondary);
    const bool tertiary = IsAnswer(m_terriary);
    m_secondaryButton->SetPosition(secondary && !tertiary ? midpoint : m_vSecondaryOrgPos);
    m_tertiaryButton->SetPosition(tertiary && !secondary ? midpoint : m_vTertiaryOrgPos);
}

void UIZupMessageBox::SetTitleText(const std::string& text) {
    Write(m_titleText, text);
}

void UIZupMessageBox::SetMessageText(const std::string& text) {
    Write(m_messageText, text);
}

void UIZupMessageBox::SetSecondaryText(const std::string& text) {
    Write(m_secondaryText, text);
}

void UIZupMessageBox::SetTertiaryRichText(const std::string& text) {
    Write(m_tertiaryText, text);
}

MB UIZupMessageBox::AnswerOf(const Button& button) const {
    if (IsName(button, "PrimaryButton") || IsName(button, "DarkPanel")) return m_primary;
    if (IsName(button, "SecondaryButton")) return m_secondary;
    if (IsName(button, "TertiaryButton")) return m_terriary;
    return MB::INVALID;
}

void UIZupMessageBox::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    const MB answer = AnswerOf(button);
    if (!IsAnswer(answer)) return;
    if (m_receiver) m_receiver->OnMessageReceiver(answer, m_sReceiverID);
    Enable(false);
}

}  // namespace vidovaro
