/*
 * Converts between UTF-8 bytes and code points, one character at a time. Both directions share one
 * test for valid characters and one for encoded length, so the decoder accepts what the encoder
 * writes. A malformed byte costs one step and one replacement character, after which reading goes
 * on at the next byte.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <optional>

namespace vidovaro {
namespace {

constexpr int kPayloadBits = 6;
constexpr char32_t kPayloadMask = 0x3F;
constexpr char32_t kContinuation = 0x80;

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

int EncodedLength(char32_t character) {
    return 1 + (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

std::optional<char32_t> DecodeSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, and 3
    // for 0xE2 (11100010).
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < static_cast<std::size_t>(length)) return std::nullopt;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const char32_t byte = static_cast<unsigned char>(text[i]);
        if ((byte & ~kPayloadMask) != kContinuation) return std::nullopt;
        character = character << kPayloadBits | (byte & kPayloadMask);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte and not two.
    // TakeCharacter relies on this, as it removes the encoded length of the result.
    if (!IsCharacter(character) || EncodedLength(character) != length) return std::nullopt;
    return character;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto character = DecodeSequence(text);
    text.remove_prefix(character ? EncodedLength(*character) : 1);
    return character.value_or(kReplacementCharacter);
}

void AppendCharacter(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacementCharacter;
    const int length = EncodedLength(character);
    // For length 3, 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0.
    const char32_t leadMark = length == 1 ? 0 : (0xFF00 >> length) & 0xFF;
    text += static_cast<char>(leadMark | character >> kPayloadBits * (length - 1));
    for (int i = length - 2; i >= 0; --i) {
        text += static_cast<char>(kContinuation | (character >> kPayloadBits * i & kPayloadMask));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

}  // namespace vidovaro
