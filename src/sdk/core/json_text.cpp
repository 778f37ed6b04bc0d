/*
 * Converts between named texts and a flat JSON object.
 */
#include "sdk/core/json_text.h"

#include <nlohmann/json.hpp>

namespace vidovaro {

std::string ToJsonText(const TextMap& members) {
    auto object = nlohmann::ordered_json::object();
    // Assigning by name means that a repeated name keeps its first place but takes the last text.
    for (const auto& [name, text] : members) object[name] = text;
    return object.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::map<std::string, std::string>> ParseJsonTexts(std::string_view json) {
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    // Parsing without exceptions turns malformed input into a discarded value, which is not an
    // object and so ends here too.
    if (!object.is_object()) return std::nullopt;

    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : object.items()) {
        if (!value.is_string()) return std::nullopt;
        texts[name] = value.get<std::string>();
    }
    return texts;
}

}  // namespace vidovaro
