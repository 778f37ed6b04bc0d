/*
 * Every read and write of the label goes through Label, which runs OnValidate first; without a
 * label a write does nothing and a read gives a default.
 */
#include "framework/layout/zup_text.h"

#include "engine/text/text.h"

namespace vidovaro {

bool ZupText::OnValidate() {
    // A refusal by the base leaves m_text as it is.
    if (!ZupOnValidate::OnValidate()) return false;
    if (!m_text) m_text = Owner().Get<Text>();
    return true;
}

std::string ZupText::GetText() {
    return Label() ? m_text->GetText() : std::string();
}

void ZupText::SetText(std::string text) {
    if (Label()) m_text->SetText(text);
}

Color ZupText::GetColor() {
    return Label() ? m_text->color : kWhite;
}

void ZupText::SetColor(Color color) {
    if (Label()) m_text->color = color;
}

Text* ZupText::Label() {
    OnValidate();
    return m_text;
}

}  // namespace vidovaro
