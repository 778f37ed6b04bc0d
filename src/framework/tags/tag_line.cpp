/*
 * Converts between the text arguments of a line and typed values. Parsing stores plain tokens, the
 * first of which becomes the name, and the readers convert a token anew at each call. The AddTag
 * methods append text instead, and Bracketed writes lists of finite numbers in the form that
 * ParseList reads.
 */
#include "framework/tags/tag_line.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "engine/core/format.h"
#include "engine/core/parse_number.h"
#include "framework/tags/tag_syntax.h"

namespace vidovaro {
namespace {

bool IsCloser(char c) {
    return c == ')' || c == ']';
}
bool IsSeparator(char c) {
    return c == ',' || TagNode::IsWhiteSpace(c);
}

/// Exactly N numbers between brackets of either kind.
template <size_t N>
std::optional<std::array<float, N>> ParseList(std::string_view text) {
    // The opener is tested first, so back() is not called on an empty text. The two brackets need
    // not be of one kind: "(1 2]" passes.
    if (!(text.starts_with('(') || text.starts_with('[')) || !IsCloser(text.back())) return std::nullopt;
    text.remove_prefix(1);
    std::array<float, N> values{};
    for (float& value : values) {
        // Neither run can pass a closer, and the text ends in one, so it does not become empty and
        // front() below is valid.
        TagSyntax::TakeWhile(text, IsSeparator);
        const std::string_view number = TagSyntax::TakeWhile(text, TagNode::IsFloatChar);
        // The list holds fewer than N numbers.
        if (number.empty()) return std::nullopt;
        value = ParseSignedNumber<float>(number).value_or(0);
    }
    TagSyntax::TakeWhile(text, IsSeparator);
    // Anything but a closer here means too many values: with N = 2, "[1 2 3]" stops at the 3 and
    // gives nothing.
    return IsCloser(text.front()) ? std::optional(values) : std::nullopt;
}

std::string Plain(int value) {
    return std::to_string(value);
}

std::string Plain(float value) {
    std::array<char, 64> digits;
    // Without a precision this writes the shortest digits that read back as the same float, and no
    // exponent. Even the smallest floats need fewer than 64 characters.
    const auto end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    return {digits.begin(), end};
}

template <class First, class... Rest>
std::string Bracketed(First first, Rest... rest) {
    // The fold starts from "[1" and appends " 2" and " 3", which gives "[1 2 3]".
    return (("[" + Plain(first)) + ... + (" " + Plain(rest))) + "]";
}

}  // namespace

bool TagLine::ParseFromLine(std::string_view text) {
    // Clearing the name first leaves both name and arguments empty when the text has no token.
    m_name.clear();
    m_tags = TagSyntax::Tokenise(text);
    if (m_tags.empty()) return false;
    m_name = std::move(m_tags.front());
    m_tags.erase(m_tags.begin());
    return true;
}

// No quotes are added here, so an argument with spaces must have been added with quotes to be read
// back as one.
std::string TagLine::ToString() const {
    std::string text = m_name;
    for (const std::string& tag : m_tags) text += " " + tag;
    return text;
}

std::string_view TagLine::GetOrgArg(size_t index) const {
    return index < m_tags.size() ? m_tags[index] : std::string_view{};
}

std::optional<std::string> TagLine::GetArgString(size_t index) const {
    if (index >= m_tags.size()) return std::nullopt;
    const std::string& tag = m_tags[index];
    // Parsed tokens have already lost their quotes; this serves those added by AddTag. The size
    // test keeps a lone quote from counting as both ends.
    const bool quoted = tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"');
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<int> TagLine::GetArgInt(size_t index) const {
    return ParseSignedNumber<int>(GetOrgArg(index));
}

std::optional<uint32_t> TagLine::GetArgDword(size_t index) const {
    return ParseSignedNumber<uint32_t>(GetOrgArg(index));
}

std::optional<int64_t> TagLine::GetArgInt64(size_t index) const {
    return ParseSignedNumber<int64_t>(GetOrgArg(index));
}

std::optional<float> TagLine::GetArgFloat(size_t index) const {
    return ParseSignedNumber<float>(GetOrgArg(index));
}

std::optional<bool> TagLine::GetArgBool(size_t index) const {
    const std::string_view tag = GetOrgArg(index);
    const auto is = [tag](std::string_view word) { return EqualsIgnoreCase(tag, word); };
    // Whole words match in any case, but the prefixes are looser and case-sensitive: "10" and
    // "Yeah" are true, "0.5" and "None" are false, and "y" gives nothing.
    if (is("TRUE") || is("YES") || tag.starts_with('1') || tag.starts_with('Y')) return true;
    if (is("FALSE") || is("NO") || tag.starts_with('0') || tag.starts_with('N')) return false;
    return std::nullopt;
}

std::optional<Vec2> TagLine::GetArgVector2(size_t index) const {
    const auto values = ParseList<2>(GetOrgArg(index));
    if (!values) return std::nullopt;
    return std::make_from_tuple<Vec2>(*values);
}

std::optional<Vec3> TagLine::GetArgVector3(size_t index) const {
    const auto values = ParseList<3>(GetOrgArg(index));
    if (!values) return std::nullopt;
    return std::make_from_tuple<Vec3>(*values);
}

std::optional<Color> TagLine::GetArgColor(size_t index, bool forceFloat) const {
    const auto values = ParseList<4>(GetOrgArg(index));
    if (!values) return std::nullopt;
    // One divisor serves all four components: "[255 0 0 255]" becomes 1, 0, 0, 1, while "[1 1 1
    // 1]" stays as it is. In "[255 0 0 1]" the alpha becomes 1/255.
    const float full = !forceFloat && std::ranges::max(*values) > 1 ? 255 : 1;
    const auto [r, g, b, a] = *values;
    return Color{r / full, g / full, b / full, a / full};
}

std::optional<Vec4> TagLine::GetArgQuaternion(size_t index, bool normalized) const {
    const auto values = ParseList<4>(GetOrgArg(index));
    if (!values) return std::nullopt;
    const auto rotation = std::make_from_tuple<Vec4>(*values);
    if (!normalized) return rotation;
    // The squares of the largest and the smallest floats need a double.
    const glm::dvec4 wide = rotation;
    // A zero rotation has no direction, and normalising it would divide by zero.
    return glm::length(wide) > 0 ? std::optional<Vec4>(glm::normalize(wide)) : std::nullopt;
}

void TagLine::AddTag(std::string_view text, bool addQuotes) {
    // Inner quotes are not escaped, so a quoted text must not contain a double quote.
    m_tags.push_back(addQuotes ? '"' + std::string(text) + '"' : std::string(text));
}

void TagLine::AddTagInt(int value) {
    AddTag(Plain(value));
}
void TagLine::AddTagDword(uint32_t value) {
    // Plain has no unsigned overload, and the call would be ambiguous between int and float.
    AddTag(std::to_string(value));
}
void TagLine::AddTagFloat(float value) {
    AddTag(Plain(value));
}
void TagLine::AddTagBool(bool value) {
    AddTag(value ? "1" : "0");
}
void TagLine::AddTagVector2(Vec2 value) {
    AddTag(Bracketed(value.x, value.y));
}
void TagLine::AddTagVector3(Vec3 value) {
    AddTag(Bracketed(value.x, value.y, value.z));
}
void TagLine::AddTagInt2(std::span<const int, 2> values) {
    AddTag(Bracketed(values[0], values[1]));
}
void TagLine::AddTagInt3(std::span<const int, 3> values) {
    AddTag(Bracketed(values[0], values[1], values[2]));
}
void TagLine::AddTagColor(Color value) {
    // Components are written unscaled. If one is above 1, GetArgColor needs `forceFloat` to read
    // the same values back.
    AddTag(Bracketed(value.r, value.g, value.b, value.a));
}
void TagLine::AddTagQuaternion(Vec4 value) {
    AddTag(Bracketed(value.x, value.y, value.z, value.w));
}

}  // namespace vidovaro
