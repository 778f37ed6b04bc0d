/*
 * Lists the figures that missed their limits and writes all of them as one JSON line; both go
 * through `Figures::All()`, so they agree on keys and order.
 */
#include "bench/figures.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

namespace vidovaro::bench {

std::vector<std::string_view> MissedFigures(const Figures& figures) {
    std::vector<std::string_view> missed;
    // `All()` returns copies that end with the loop, but their keys view string literals and so
    // outlive them.
    for (const Figure& figure : figures.All()) {
        if (!figure.IsMet()) missed.push_back(figure.key);
    }
    return missed;
}

std::string JsonLine(const Figures& figures, std::string_view error) {
    std::vector<std::string> members;
    for (const Figure& figure : figures.All()) {
        // JSON has no word for a value that is not a number, nor for an infinite one.
        const bool isNumber = error.empty() && std::isfinite(figure.value);
        members.push_back(isNumber ? fmt::format(R"("{}": {:.4f})", figure.key, figure.value)
                                   : fmt::format(R"("{}": null)", figure.key));
    }
    // The JSON library quotes and escapes the text, and replaces bytes that are not UTF-8, which
    // would otherwise make it throw.
    if (!error.empty()) {
        const auto text =
            nlohmann::json(std::string(error)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        members.push_back(R"("error": )" + text);
    }
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

}  // namespace vidovaro::bench
