/*
 * Parses JSON with exceptions off, after a scan that keeps text nested beyond 64 levels from the
 * parser.
 */
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

namespace vidovaro {
namespace {

constexpr int kMaxDepth = 64;

// Counts open brackets without matching their kinds, which is left to the parser. Depth 64 passes,
// 65 does not.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= kMaxDepth; ++at) {
        const char character = text[at];
        // Skips the escaped character, so that \" does not end a string and expose the brackets
        // inside it.
        if (character == '\\') ++at;
        if (character == '"') inString = !inString;
        if (inString) continue;
        if (character == '[' || character == '{') ++depth;
        if (character == ']' || character == '}') --depth;
    }
    return depth > kMaxDepth;
}

}  // namespace

nlohmann::ordered_json ParseJson(std::string_view text) {
    return nlohmann::ordered_json::parse(IsTooDeep(text) ? "" : text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace vidovaro
