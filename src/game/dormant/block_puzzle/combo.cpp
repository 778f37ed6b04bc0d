/*
 * Shows one text per combo together with an effect. The handler restarts the effect and activates
 * a text; the text animates and deactivates itself, and the handler takes that as its cue to stop
 * the effect and forget the text.
 */
#include "game/dormant/block_puzzle/combo.h"

#include "engine/core/random.h"
#include "engine/graphics/canvas_group.h"
#include "framework/effects/combine_effect.h"
#include "framework/maths/math_helper.h"

namespace vidovaro {
namespace {

constexpr float kTextSeconds = 1.25f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPopAmplitude = 0.4f;

}  // namespace

void ComboText::Show() {
    m_stateTimer = 0;
    m_canvasGroup->alpha = 0;
    // Starting at no size and no opacity keeps the last run's final look from flashing up.
    Owner().SetScale(0).SetActive(true);
}

void ComboText::OnFrame() {
    using namespace TavrosiMathHelper;
    m_stateTimer += Time::Delta();
    // The fade's input stays at 1 or more for the first 0.75 seconds (1.25 - 0.5), then drops to 0
    // at 1.25.
    const float alpha = SmoothStep((kTextSeconds - m_stateTimer) / kFadeSeconds) - Time::Delta();
    // As alpha falls from 1 to 0, the factor 2 - alpha doubles the size.
    Owner().SetScale((2 - alpha) * ScaleHandler2(true, m_stateTimer, kPopAmplitude));
    m_canvasGroup->alpha = alpha;
    if (alpha <= 0) Owner().SetActive(false);
}

bool ComboHandler::ShowCombo(int combo) {
    if (combo <= 0 || m_texts.empty()) return false;
    m_comboEffect->Stop(true);
    m_comboEffect->Play();
    HideTexts();
    m_currText = PickText(combo);
    m_currText->Show();
    return true;
}

void ComboHandler::OnFrame() {
    if (!m_currText || m_currText->Owner().IsActive()) return;
    m_comboEffect->Stop();
    m_currText = nullptr;
}

void ComboHandler::HideTexts() {
    for (ComboText* text : m_texts) text->Owner().SetActive(false);
}

ComboText& ComboHandler::PickText(int combo) const {
    std::vector<ComboText*> fitting;
    for (ComboText* text : m_texts) {
        if (text->m_comboID == combo) fitting.push_back(text);
    }
    // Texts that share a combo number are drawn at random. The last text is the fallback, so
    // m_texts must not be empty; ShowCombo checks that first.
    return fitting.empty() ? *m_texts.back() : *CosmeticRng().Pick(fitting);
}

}  // namespace vidovaro
