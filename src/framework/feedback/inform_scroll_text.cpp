/*
 * Moves a line of text by the time since it was set: it rises from below, rests, and leaves
 * upward, after which OnChangeText restarts the clock and asks the callback for the next line.
 */
#include "framework/feedback/inform_scroll_text.h"

#include "engine/text/text.h"

namespace vidovaro {
namespace {

constexpr float kArrivalTime = 1;
constexpr float kBarHeightsPerMove = 1.25f;

}  // namespace

void InformScrollText::SetText(const std::string& text) {
    m_text->SetText(text);
    m_time = 0;
}

void InformScrollText::OnChangeText() {
    m_time = 0;
    if (m_onChanged) m_onChanged();
}

void InformScrollText::OnFrame() {
    m_time += Time::Delta();
    // `moves` is the offset in steps, with 0 at rest. With MOV_TIMER at 0.35 it is -1 at 0.65
    // seconds, 0 from 1 second on, and with a timer of 6 it reaches 1 at 6.35.
    float moves = m_time >= m_timer ? (m_time - m_timer) / MOV_TIMER
                                    : std::min(0.0f, (m_time - kArrivalTime) / MOV_TIMER);
    if (moves > 1) {
        OnChangeText();
        // The clock has just restarted, so the text is held one step above its resting place for
        // this frame.
        moves = 1;
    }
    m_text->Owner().SetPosition({0, moves * m_mainBar->Size().y * kBarHeightsPerMove});
}

}  // namespace vidovaro
