/*
 * Runs a floating text on two timers: one holds it back for the delay, the other drives its alpha,
 * rise and scale. ShowText resets both and activates the node, and OnFrame does the rest. The pool
 * tells a free popup by its inactive node, so a popup returns to it when OnFrame deactivates that
 * node.
 */
#include "framework/feedback/text_popup.h"

#include "engine/text/text.h"

namespace vidovaro {
namespace {

constexpr float kFadeRate = 2;
constexpr float kRiseRate = 2.5f;
constexpr float kPopRate = 10;
constexpr float kNoDelay = -1;

}  // namespace

void ZupTextPopup::ShowText(Vec2 pos, const std::string& text, Color c, float speed, float delay) {
    ShowText(text, c, speed, delay);
    // Scale 0 keeps the popup out of sight until OnFrame pops it in.
    Owner().SetWorldPosition(pos).SetScale(0);
}

void ZupTextPopup::ShowText(const std::string& text, Color c, float speed, float delay) {
    Owner().SetActive(true);
    m_delayTimer = delay;
    m_color = c;
    m_stateTimer = 0;
    m_speed = speed;
    Label().color = c;
    Label().SetText(text);
}

Routine ZupTextPopup::OnShow(float delay) {
    const Handle<Node> node = Owner();
    co_await Seconds(delay);
    if (node) node->SetActive(true);
}

void ZupTextPopup::OnFrame() {
    const float delta = Time::Delta();
    m_delayTimer -= delta;
    if (m_delayTimer > 0) return;

    Label().Owner().SetActive(true);
    m_stateTimer += delta;
    // Alpha holds near 1 for half a second, then falls: at 0.75 s it is 0.5 less delta. The
    // subtraction takes it below zero by the end of the second, which ends the popup.
    m_color.a = Clamp01((1 - m_stateTimer) * kFadeRate) - delta;
    Label().color = m_color;
    Owner().SetWorldPosition(Owner().WorldPosition() + Vec2{0, m_speed * delta * m_color.a * kRiseRate});
    Owner().SetScale(Clamp01(m_stateTimer * kPopRate));
    if (m_color.a <= 0) Owner().SetActive(false);
}

Text& ZupTextPopup::Label() {
    if (!m_text) m_text = Owner().Child(0).Get<Text>();
    return *m_text;
}

ZupTextPopup& ZupTextPopupHandler::GetText() {
    const auto idle =
        std::ranges::find_if(m_texts, [](const auto& popup) { return !popup->Owner().IsActive(); });
    // With none idle, the first popup is cut short and reused; at(0) throws on an empty pool.
    return idle != m_texts.end() ? **idle : *m_texts.at(0);
}

ZupTextPopup& ZupTextPopupHandler::ShowText(Vec2 pos, const std::string& text, Color c, float speed) {
    ZupTextPopup& popup = GetText();
    popup.ShowText(pos, text, c, speed, kNoDelay);
    return popup;
}

void ZupTextPopupHandler::OnStart() {
    for (const auto& popup : m_texts) popup->Owner().SetActive(false);
}

}  // namespace vidovaro
