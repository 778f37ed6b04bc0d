#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// The lexical rules of tag files.
namespace vidovaro::TagSyntax {

/// Removes the leading characters that match from `text` and returns them.
template <class Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate matches) {
    const std::string_view taken(text.begin(), std::ranges::find_if_not(text, matches));
    text.remove_prefix(taken.size());
    return taken;
}

/// Removes the first line from `text` and returns it without its comment and leading whitespace.
std::string_view TakeLine(std::string_view& text);

/// A quote or bracket that is never closed runs to the end of the line.
std::vector<std::string> Tokenise(std::string_view line);

bool IsValidName(std::string_view name);

}  // namespace vidovaro::TagSyntax
