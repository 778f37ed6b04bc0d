/*
 * Keeps the typed value as UTF-8 and mirrors it to a label with a blinking caret. Every edit ends
 * in Refresh, which rebuilds the label and toggles the placeholder; a frame does so only when the
 * caret flips.
 */
#include "engine/ui/text_input.h"

#include "engine/text/text.h"
#include "engine/text/utf8.h"

namespace vidovaro {
namespace {

constexpr double kBlinkSeconds = 1;
// The hidden caret keeps its room, so that centred text stands still.
constexpr std::string_view kShownCaret = "|";
constexpr std::string_view kHiddenCaret = "<color=#0000>|</color>";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

}  // namespace

void TextInput::SetValue(std::string_view value) {
    m_value.clear();
    // Goes through the typing path, so a value set by code obeys the same length limit and loses
    // its control characters too.
    OnText(value);
}

bool TextInput::HasFocus() const {
    return EventSystem::Current().Selected() == &Owner();
}

void TextInput::OnText(std::string_view utf8) {
    // Every character has exactly one byte that is not a continuation byte, so this counts
    // characters: a two-byte letter counts as 1.
    auto length = std::ssize(m_value) - std::ranges::count_if(m_value, IsContinuationByte);
    for (const StyledCharacter& typed : ParsePlainText(utf8)) {
        // The control test comes first, so that skipped characters use up no length.
        if (!IsControl(typed.character) && length++ < m_maxLength) AppendCharacter(m_value, typed.character);
    }
    Refresh();
}

void TextInput::OnBackspace() {
    while (!m_value.empty() && IsContinuationByte(m_value.back())) m_value.pop_back();
    // The continuation bytes are gone by now; this takes the lead byte, and so completes the
    // character.
    if (!m_value.empty()) m_value.pop_back();
    Refresh();
}

void TextInput::OnSubmit() {
    if (onSubmit) onSubmit();
}

void TextInput::OnEnable() {
    EventSystem::Current().Select(&Owner());
    Refresh();
}

void TextInput::OnFrame() {
    const bool caretShown = HasFocus() && std::fmod(Time::Elapsed(), kBlinkSeconds) < kBlinkSeconds / 2;
    if (std::exchange(m_caretShown, caretShown) != caretShown) Refresh();
}

void TextInput::Refresh() {
    const bool placeholderShown = m_placeholder && m_value.empty();
    if (m_placeholder) m_placeholder->SetActive(placeholderShown);
    if (!m_label) return;
    m_label->SetText(
        placeholderShown ? "" : EscapeMarkup(m_value).append(m_caretShown ? kShownCaret : kHiddenCaret));
}

}  // namespace vidovaro
