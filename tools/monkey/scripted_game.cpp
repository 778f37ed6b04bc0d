/*
 * Plays a headless game by text commands while keeping the script that replays them. Do formats a
 * command for Execute, which logs it, runs it through the interpreter and throws on a refusal.
 * Error lines of the log collect in the trap until TakeErrors empties it.
 */
#include "monkey/scripted_game.h"

#include <ostream>
#include <stdexcept>

#include "engine/core/time.h"
#include "platform/log.h"

namespace vidovaro::monkey {
namespace {

playtest::HeadlessGame::Options WithoutSurface(playtest::HeadlessGame::Options options) {
    options.discardsDrawing = true;
    return options;
}

}  // namespace

ScriptedGame::ErrorTrap::ErrorTrap() {
    platform::SetLogSink([this](platform::LogLevel level, std::string_view line) {
        const std::scoped_lock lock(m_mutex);
        if (level == platform::LogLevel::Error) m_reports.emplace_back(line);
    });
}

ScriptedGame::ErrorTrap::~ErrorTrap() {
    platform::SetLogSink({});
}

std::vector<std::string> ScriptedGame::ErrorTrap::Take() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_reports, {});
}

// The trap is declared before the game, so it listens from before the game is built until after it
// is gone.
ScriptedGame::ScriptedGame(playtest::HeadlessGame::Options options, std::ostream& script)
    : m_script(script), m_game(WithoutSurface(std::move(options))) {}

double ScriptedGame::Seconds() const {
    return Time::Elapsed();
}

void ScriptedGame::Paint() {
    Engine::Current().Paint();
}

void ScriptedGame::Execute(const std::string& command) {
    // std::endl flushes, so a command that ends the process is already in the script.
    m_script << command << std::endl;
    const std::string reply = m_interpreter.Execute(command);
    if (!reply.starts_with(R"({"ok":true)")) throw std::runtime_error(command + " -> " + reply);
}

}  // namespace vidovaro::monkey
