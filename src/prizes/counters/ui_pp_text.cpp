/*
 * Keeps a label equal to a balance, and builds the texts for amounts. OnFrame compares the balance
 * with the one last read, not with the label, so a count-up can write passing amounts through
 * SetCarats undisturbed.
 */
#include "prizes/counters/ui_pp_text.h"

#include "engine/text/text.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/payment_method.h"
#include "sdk/rules/rules_base.h"

namespace vidovaro {

void UIPPText::OnFrame() {
    // An empty m_carats is unequal to any balance, so the first frame after enabling refreshes the
    // label.
    if (TavrosiDumbrelUserData::GetCarats(m_currency) != m_carats) ResetMe();
}

void UIPPText::ResetMe() {
    m_carats = TavrosiDumbrelUserData::GetCarats(m_currency);
    SetCarats(*m_carats);
}

void UIPPText::FillText() {
    // Leaves m_carats alone, so the next OnFrame decides as if this call had not happened.
    SetCarats(TavrosiDumbrelUserData::GetCarats(m_currency));
}

void UIPPText::SetCarats(float carats) {
    // Only cash carries the abbreviation; other currencies show the bare number.
    m_text->SetText(TavrosiPPCardHandler::IsCash(m_currency) ? GetCaratsText(carats)
                                                             : GetCurrencyText(carats));
}

const std::string& UIPPText::Sym() {
    return PaymentMethodHandler::I().Method()._currencySymbol;
}

const std::string& UIPPText::Code() {
    return PaymentMethodHandler::I().Method()._currencyEnglishName;
}

std::string UIPPText::GetCaratsText(float carats) {
    return DigitFFormat(carats) + "<size=50%>" + Code() + "</size>";
}

std::string UIPPText::GetCaratsText2(float carats) {
    return DigitFFormat(carats) + "<size=85%>" + Code() + "</size>";
}

std::string UIPPText::GetPPCardText(int cents) {
    return TavrosiSDKMoreBase::CentToString(cents);
}

}  // namespace vidovaro
