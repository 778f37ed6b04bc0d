/*
 * Turns the arguments into a map from option to text and runs the program's body with it.
 * UsageError can come from the parsing or, through Get, from inside the body; both end in the same
 * handler, which prints the usage too.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <iostream>

#include "platform/log.h"

namespace vidovaro::app {

CommandLine::CommandLine(int argc, const char* const* argv, std::string_view usage) {
    for (int index = 1; index < argc; index += 2) {
        const std::string option = argv[index];
        // The space after the name keeps a mere prefix from matching: where the usage lists
        // "--seed N", "--see" is refused.
        if (!option.starts_with("--") || usage.find(option + ' ') == std::string_view::npos) {
            throw UsageError("unknown option " + option);
        }
        if (index + 1 == argc) throw UsageError(option + " needs a value");
        // An option given twice keeps its last value.
        m_values[option] = argv[index + 1];
    }
}

std::optional<std::string> CommandLine::Text(std::string_view option) const {
    const auto found = m_values.find(option);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

int RunProgram(int argc, const char* const* argv, std::string_view usage,
               const std::function<void(const CommandLine&)>& program) {
    constexpr int kExitUsage = 2;
    try {
        if (argc == 2 && std::string_view(argv[1]) == "--help") {
            std::cout << usage;
        } else {
            program(CommandLine(argc, argv, usage));
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // Caught ahead of std::exception, its base, whose handler would return EXIT_FAILURE
        // without the usage.
        platform::ReportError(error.what());
        std::cerr << usage;
        return kExitUsage;
    } catch (const std::exception& error) {
        platform::ReportError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace vidovaro::app
