/*
 * Cuts text into lines and tokens by advancing the front of the caller's view. The views returned
 * point into the caller's buffer, which must outlive them; Tokenise alone copies its results into
 * strings.
 */
#include "framework/tags/tag_syntax.h"

#include "framework/tags/tag_node.h"

namespace vidovaro::TagSyntax {
namespace {

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r' || c == '\0';
}

// Only double quotes shield a comment mark; within single quotes or brackets it still cuts the
// line. An unclosed double quote shields the rest.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (!quoted && (line[i] == '#' || line.substr(i).starts_with("//"))) return line.substr(0, i);
    }
    return line;
}

/// Removes everything up to and including the next `closer`, and returns it.
std::string_view TakeThrough(std::string_view& text, char closer) {
    // The search starts behind the opener, which for quotes is the same character as the closer.
    const size_t end = text.find(closer, 1);
    const std::string_view taken = end == std::string_view::npos ? text : text.substr(0, end + 1);
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeToken(std::string_view& text) {
    const char first = text.front();
    if (first == '(') return TakeThrough(text, ')');
    if (first == '[') return TakeThrough(text, ']');
    // Brackets and quotes count only at the start of a token, so `a[1 2]` splits into `a[1` and
    // `2]`.
    if (first != '"' && first != '\'')
        return TakeWhile(text, [](char c) { return !TagNode::IsWhiteSpace(c); });

    std::string_view token = TakeThrough(text, first).substr(1);
    if (token.ends_with(first)) token.remove_suffix(1);
    return token;
}

}  // namespace

std::string_view TakeLine(std::string_view& text) {
    std::string_view line = TakeWhile(text, [](char c) { return !IsLineBreak(c); });
    // The whole run of breaks goes, and blank lines with it.
    TakeWhile(text, IsLineBreak);
    TakeWhile(line, TagNode::IsWhiteSpace);
    return WithoutComment(line);
}

std::vector<std::string> Tokenise(std::string_view line) {
    std::vector<std::string> tokens;
    // Whitespace is skipped before each token, so TakeToken gets a text that is not empty and
    // removes at least one character.
    for (TakeWhile(line, TagNode::IsWhiteSpace); !line.empty(); TakeWhile(line, TagNode::IsWhiteSpace)) {
        tokens.emplace_back(TakeToken(line));
    }
    return tokens;
}

bool IsValidName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace vidovaro::TagSyntax
