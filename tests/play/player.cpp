/*
 * Drives the game as a child process that reads one command a line and answers each with a line of
 * JSON. Calls go through Do, which throws on a refusal, and from there through Send, which alone
 * talks to the process and notices its end. Launch builds the command line from the options, and
 * Quit and Kill write the clock back into them, so that a later launch goes on from there. The
 * folder with the save, the settings and the error output outlives the launches, and the errors
 * are read from it piece by piece.
 */
#include "play/player.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files.h"
#include "playtest/path.h"
#include "process/child_process.h"

namespace vidovaro::test {
namespace {

using Json = nlohmann::json;
using Value = platform::Store::Value;

constexpr double kPollSeconds = 0.1;
// A process ended by signal N is reported as 128 + N, as shells do, which makes 137 for SIGKILL.
constexpr int kStatusOfSigkill = 128 + SIGKILL;

// The playtest program is looked for beside the running test binary, whatever the working
// directory is.
std::string PlaytestPath() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
}

}  // namespace

bool GameState::HasPage(std::string_view className) const {
    return std::ranges::find(pages, className) != pages.end();
}

bool GameState::CanTap(std::string_view path) const {
    return std::ranges::any_of(buttons,
                               [&](const auto& button) { return playtest::PathMatches(path, button); });
}

bool GameState::IsTurned(std::string_view path) const {
    return std::ranges::any_of(turned,
                               [&](const auto& button) { return playtest::PathMatches(path, button); });
}

bool GameState::Shows(std::string_view words) const {
    return std::ranges::any_of(texts,
                               [&](const auto& text) { return text.find(words) != std::string::npos; });
}

std::ostream& operator<<(std::ostream& out, const GameState& state) {
    return out << "\npages: " << Json(state.pages) << "\nbuttons: " << Json(state.buttons)
               << "\ntexts: " << Json(state.texts) << "\nturned: " << Json(state.turned)
               << "\ntutorial: " << (state.tutorialButton ? Json(*state.tutorialButton) : Json());
}

Player::Player(PlayerOptions options) : m_options(std::move(options)) {
    EXPECT_TRUE(platform::WriteFileAtomically(m_folder / "settings.json", m_options.settings));
    Launch();
}

Player::~Player() {
    // The game is finished before the errors are taken, so that those reported while it quits
    // count too.
    if (m_game) {
        EXPECT_EQ(m_game->Finish(), 0) << ErrorOutput();
    }
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << error;
}

// Expects that no game is running: the constructor has none yet, and Restart quits first. The time
// zone is fixed so that local times do not depend on the machine.
void Player::Launch() {
    m_game = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/env", "TZ=UTC", PlaytestPath(),        //
                                 "--data", DataFolder(),                          //
                                 "--seed", std::to_string(m_options.seed),        //
                                 "--now", std::to_string(m_options.unixSeconds),  //
                                 "--size", m_options.size,                        //
                                 "--settings", m_folder / "settings.json"},
        m_folder / "errors");
}

std::string Player::Send(const std::string& command) {
    if (!m_game) throw std::logic_error("the game is not running: " + command);
    m_game->WriteLine(command);
    if (auto reply = m_game->ReadLine()) return *reply;
    // No reply means that the process has ended. The pointer is emptied before anything is thrown,
    // so the destructor does not finish the game again or expect status 0 from it.
    const int status = std::exchange(m_game, nullptr)->Finish();
    if (status == kStatusOfSigkill) throw GameKilled("the game was killed during: " + command);
    throw std::runtime_error("the game ended with status " + std::to_string(status) + " during: " + command +
                             '\n' + ErrorOutput());
}

std::string Player::Do(const std::string& command) {
    std::string reply = Send(command);
    if (reply.starts_with(R"({"ok":true)")) return reply;
    // Asks for the state with Send, since Do would call itself again if that command were refused
    // too.
    throw std::runtime_error(command + " -> " + reply + '\n' + Send("state"));
}

void Player::Wait(double seconds) {
    Do("wait " + std::to_string(seconds));
}

void Player::Skip(double seconds) {
    if (m_game) {
        Do("skip " + std::to_string(seconds));
    } else {
        // Without a process only the start time of the next launch moves, in whole seconds: 1.5
        // becomes 2.
        m_options.unixSeconds += std::llround(seconds);
    }
}

GameState Player::State() {
    const Json reply = Json::parse(Do("state"));
    const Json& tutorial = reply.at("tutorial");
    return {reply.at("pages"), reply.at("buttons"), reply.at("texts"), reply.at("turned"),
            tutorial.is_null() ? std::nullopt : std::optional(tutorial.at("pointsAt").get<std::string>())};
}

std::vector<platform::Vibration> Player::Felt() {
    std::vector<platform::Vibration> felt;
    const Json reply = Json::parse(Do("felt"));
    for (const Json& steps : reply.at("vibrations")) {
        platform::Vibration& vibration = felt.emplace_back();
        for (const Json& step : steps) vibration.steps.push_back({step.at(0), step.at(1)});
    }
    return felt;
}

GameState Player::WaitUntil(const Condition& condition, double maxSeconds, std::string_view what) {
    // Looks before it waits, so a condition that already holds costs no game time, and a limit of
    // 0 still gets one look. With 0.2 it looks three times, at 0, 0.1 and 0.2. The seconds are the
    // game's, not the test machine's.
    for (double waited = 0;; waited += kPollSeconds) {
        GameState state = State();
        if (condition(state)) return state;
        if (waited >= maxSeconds) {
            throw std::runtime_error("waited in vain for " + std::string(what) +
                                     testing::PrintToString(state));
        }
        Wait(kPollSeconds);
    }
}

void Player::WaitForPage(const std::string& className, double maxSeconds) {
    WaitUntil([&](const GameState& state) { return state.HasPage(className); }, maxSeconds, className);
}

void Player::WaitForPageToClose(const std::string& className, double maxSeconds) {
    WaitUntil([&](const GameState& state) { return !state.HasPage(className); }, maxSeconds,
              className + " to close");
}

void Player::Press(const std::string& path, double maxSeconds) {
    WaitUntil([&](const GameState& state) { return state.CanTap(path); }, maxSeconds, path);
    // No frame runs between the look and the tap, so the button is still where it was seen.
    Tap(path);
}

std::optional<Value> Player::Get(const std::string& key) {
    const Json value = Json::parse(Do("get " + key)).at("value");
    // Integers have to be asked for first, because is_number holds for them as well and would turn
    // them into doubles.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

std::int64_t Player::GetInt(const std::string& key, std::int64_t fallback) {
    // Nothing is converted: a stored 2.0 throws std::bad_variant_access instead of giving 2.
    return std::get<std::int64_t>(Get(key).value_or(fallback));
}

std::string Player::GetText(const std::string& key, const std::string& fallback) {
    return std::get<std::string>(Get(key).value_or(fallback));
}

void Player::Set(const std::string& key, const Value& value) {
    // JSON keeps the type apart: 2 is an integer, 2.0 a double, and text stands in quotes with its
    // special characters escaped.
    Do("set " + key + ' ' + std::visit([](const auto& held) { return Json(held).dump(); }, value));
}

void Player::Shot(const std::string& name) {
    if (const char* folder = std::getenv("VIDOVARO_SHOTS"))
        Do("shot " + std::string(folder) + '/' + name + ".png");
}

void Player::Quit() {
    if (!m_game) return;
    // The clock comes from a reply, so it has to be noted while the process still runs.
    NoteClock();
    EXPECT_EQ(std::exchange(m_game, nullptr)->Finish(), 0) << ErrorOutput();
}

void Player::Kill() {
    // Needs a running game, unlike Quit: without one, this throws std::logic_error.
    NoteClock();
    std::exchange(m_game, nullptr)->Kill();
}

void Player::Restart() {
    // After Kill there is nothing left to quit, and the clock noted then, plus what was skipped
    // since, stays in force.
    Quit();
    ++m_options.seed;
    Launch();
}

void Player::NoteClock() {
    // One second is added so that the next launch starts later than the last one ended: 1000
    // becomes 1001.
    m_options.unixSeconds = Json::parse(Do("wait 0")).at("now").get<std::int64_t>() + 1;
}

std::string Player::ErrorOutput() const {
    return platform::ReadFile(m_folder / "errors").value_or("");
}

std::vector<std::string> Player::TakeErrors() {
    const std::string output = ErrorOutput();
    // Only what was added since the last call is read: with 120 bytes taken and 200 there, it
    // starts at 120 and remembers 200. The output must not shrink between calls, for substr throws
    // when the start lies beyond the end.
    std::istringstream lines(output.substr(std::exchange(m_errorBytesTaken, output.size())));
    std::vector<std::string> errors;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("vidovaro: error")) errors.push_back(line);
    }
    return errors;
}

}  // namespace vidovaro::test
