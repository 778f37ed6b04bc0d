/*
 * Swaps the key in a label for its text; the key is read before Register, which overwrites the
 * label at once.
 */
#include "framework/localisation/localizer_text.h"

#include "framework/localisation/localizer.h"

namespace vidovaro {

void ZupLocalizerText::UpdateText() {
    SetText(Localised(m_tag));
}

void ZupLocalizerText::OnCreate() {
    m_tag = GetText();
    theTavrosiLocalizer::I().Register(*this);
}

}  // namespace vidovaro
