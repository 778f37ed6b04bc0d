#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "playtest/headless_game.h"
#include "playtest/interpreter.h"

namespace vidovaro::monkey {

/// A headless game that is played through playtest's commands alone, so that their script plays it again.
class ScriptedGame {
public:
    /// Each command is written to `script` before it is carried out.
    ScriptedGame(playtest::HeadlessGame::Options options, std::ostream& script);

    template <class... Arguments>
    void Do(std::string_view format, const Arguments&... arguments) {
        Execute(Format(format, arguments...));
    }

    /// The time that has passed in frames.
    double Seconds() const;
    /// Runs the drawing code, without a surface to draw on.
    void Paint();
    /// The pages, buttons and texts on the screen.
    std::string Describe() { return m_interpreter.Execute("state"); }
    /// What the game has reported since the last call.
    std::vector<std::string> TakeErrors() { return m_errors.Take(); }

private:
    /// Takes the error reports of every thread for as long as it lives.
    class ErrorTrap {
    public:
        ErrorTrap();
        ~ErrorTrap();
        std::vector<std::string> Take();

    private:
        std::mutex m_mutex;
        std::vector<std::string> m_reports;
    };

    /// Throws `std::runtime_error` when the command is refused.
    void Execute(const std::string& command);

    std::ostream& m_script;
    ErrorTrap m_errors;
    playtest::HeadlessGame m_game;
    playtest::Interpreter m_interpreter{m_game};
};

}  // namespace vidovaro::monkey
