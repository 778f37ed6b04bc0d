#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/parse_number.h"

namespace vidovaro::app {

/// The program was started with arguments that it cannot use.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Arguments of the form "--name VALUE".
class CommandLine {
public:
    /// Accepts the options that `usage` lists as "--name ", and throws a UsageError for anything else.
    CommandLine(int argc, const char* const* argv, std::string_view usage);

    std::optional<std::string> Text(std::string_view option) const;

    template <class Number>
    std::optional<Number> Get(std::string_view option) const {
        const auto text = Text(option);
        if (!text) return std::nullopt;
        if (const auto number = ParseNumber<Number>(*text)) return number;
        throw UsageError(std::string(option) + " cannot be " + *text);
    }

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

/// The body of a `main`: answers --help, runs `program`, and turns what that throws into a message and an
/// exit status.
int RunProgram(int argc, const char* const* argv, std::string_view usage,
               const std::function<void(const CommandLine&)>& program);

}  // namespace vidovaro::app
