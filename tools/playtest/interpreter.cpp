/*
 * Turns a line of text into a call on the headless game and its outcome into a line of JSON.
 * Execute splits off the name, Find maps it to a member function, and that function adds its own
 * fields to the reply. A CommandError becomes an answer instead. The pointer position is shared:
 * Tap, Down and Move set it, and Up releases there.
 */
#include "playtest/interpreter.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "engine/core/parse_number.h"
#include "framework/pages/ui_page.h"
#include "platform/files.h"
#include "playtest/headless_game.h"
#include "playtest/inspector.h"
#include "playtest/kill_switch.h"

namespace vidovaro::playtest {
namespace {

using platform::Key;
using platform::KeyEvent;
using platform::PauseEvent;
using Phase = platform::PointerEvent::Phase;

/// Three centuries in seconds; it keeps the clocks far from overflowing.
constexpr double kLargestNumber = 1e10;

// The one type that Execute catches. Any other exception, a plain std::runtime_error included,
// passes through to the caller, so bad input must be reported with this type.
struct CommandError : std::runtime_error {
    CommandError(std::string_view problem, std::string_view subject)
        : std::runtime_error(std::string(problem).append(": ").append(subject)) {}
};

/// What stands before the first `separator`, and what follows it.
std::pair<std::string_view, std::string_view> SplitAt(char separator, std::string_view text) {
    const std::size_t at = text.find(separator);
    // Without a separator the whole text is the first part, so a bare command gets empty
    // arguments.
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

double ToNumber(std::string_view text) {
    const auto number = ParseNumber<double>(text);
    // The comparison is negated so that NaN fails as well: NaN <= kLargestNumber is false.
    if (!number || !(std::abs(*number) <= kLargestNumber)) throw CommandError("not a usable number", text);
    return *number;
}

Vec2 ToPoint(std::string_view text) {
    const auto [x, y] = SplitAt(' ', text);
    return Vec2(ToNumber(x), ToNumber(y));
}

// With exceptions off, malformed JSON gives a value that is neither a string nor a number, so it
// ends at the throw. Quoted digits stay text. Whole numbers are tried before doubles, since a
// double cannot hold every 64-bit integer exactly.
platform::Store::Value ToValue(std::string_view text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_string()) return json.get<std::string>();
    if (const auto whole = ParseNumber<std::int64_t>(text)) return *whole;
    if (json.is_number()) return json.get<double>();
    throw CommandError("not a JSON number or text", text);
}

}  // namespace

// A side that cannot be read becomes 0 and fails the lower limit. "540x960" gives (540, 960),
// while "540x2561" is refused for passing kLargestSide.
std::optional<Vec2> ParseSize(std::string_view text) {
    const auto [first, second] = SplitAt('x', text);
    const int width = ParseNumber<int>(first).value_or(0);
    const int height = ParseNumber<int>(second).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > HeadlessGame::kLargestSide)
        return std::nullopt;
    return Vec2(width, height);
}

std::string Interpreter::Execute(std::string_view line) {
    // Lets a script with Windows line endings run.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto [name, arguments] = SplitAt(' ', line);
    // The object keeps insertion order, so a good answer starts with {"ok":true, the prefix that
    // ScriptedGame::Execute looks for. Keep this field first.
    Json reply{{"ok", true}};
    try {
        (this->*Find(name))(arguments, reply);
    } catch (const CommandError& error) {
        // Replaces the whole reply, so fields that the command had already added are dropped.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The answer waits until what the command did is on disk, so that what a script reads is what a kill
    // after it would leave; and a fuse is laid while no save is under way.
    m_game.GetPlatform().store.Flush();
    platform::WaitForFileWrites(platform::Store::kForever);
    // Bytes that are not valid UTF-8, for instance echoed from the input in an error, are
    // replaced; by default dump would throw on them.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The event is a template argument, so one body serves all commands that send a fixed event, and
// each instance has the signature that the table in Find needs.
template <auto kEvent>
void Interpreter::Send(std::string_view, Json&) {
    m_game.Send(kEvent);
}

Interpreter::Command Interpreter::Find(std::string_view name) {
    // Built on first use. The keys are views of string literals, which live as long as the
    // program.
    static const std::map<std::string_view, Command> commands{
        {"wait", &Interpreter::Wait},
        {"skip", &Interpreter::Skip},
        {"tap", &Interpreter::Tap},
        {"down", &Interpreter::Down},
        {"move", &Interpreter::Move},
        {"up", &Interpreter::Up},
        {"wheel", &Interpreter::Wheel},
        {"type", &Interpreter::Type},
        {"backspace", &Interpreter::Send<KeyEvent{Key::Backspace}>},
        {"enter", &Interpreter::Send<KeyEvent{Key::Enter}>},
        {"back", &Interpreter::Send<KeyEvent{Key::Back}>},
        {"pause", &Interpreter::Send<PauseEvent{true}>},
        {"resume", &Interpreter::Send<PauseEvent{false}>},
        {"size", &Interpreter::Size},
        {"state", &Interpreter::State},
        {"felt", &Interpreter::Felt},
        {"get", &Interpreter::Get},
        {"set", &Interpreter::Set},
        {"keys", &Interpreter::Keys},
        {"open", &Interpreter::Open},
        {"shot", &Interpreter::Shot},
        {"kill", &Interpreter::Kill},
        {"disk", &Interpreter::Disk},
    };
    const auto found = commands.find(name);
    // Execute calls Find inside its try block, so an unknown name is answered like any other bad
    // command.
    if (found == commands.end()) throw CommandError("unknown command", name);
    return found->second;
}

void Interpreter::Wait(std::string_view seconds, Json& reply) {
    const double span = ToNumber(seconds);
    // Skip takes negative spans, but frames cannot run backwards.
    if (span < 0) throw CommandError("cannot wait for a negative time", seconds);
    m_game.Wait(span);
    // Whole seconds, rounded down: 1999 ms gives 1.
    reply["now"] = m_game.GetPlatform().clock.UtcMillis() / 1000;
}

void Interpreter::Skip(std::string_view seconds, Json&) {
    m_game.Skip(ToNumber(seconds));
}

// The tap is sent even if something else covers the object or the page refuses it; "hit" names
// what really lies there, or is null, and "refused" gives the reason. Both are worked out before
// the tap, because the frames that it runs may change the scene.
void Interpreter::Tap(std::string_view path, Json& reply) {
    const Node* node = FindVisible(path);
    if (!node) throw CommandError("no visible object", path);
    const Node* target = PressTargetOver(*node);
    reply["hit"] = target ? Json(PathOf(*target)) : Json();
    if (std::string refusal = target ? RefusalOf(*target) : ""; !refusal.empty()) reply["refused"] = refusal;
    m_pointer = CentreOf(*node);
    m_game.Tap(m_pointer);
}

// A path is tried first. Text that names nothing visible must then be a point, so a misspelt path
// is answered as an unusable number.
void Interpreter::Down(std::string_view point, Json&) {
    // A path in place of the point lets a script hold a button without knowing the layout.
    const Node* node = FindVisible(point);
    m_pointer = node ? CentreOf(*node) : ToPoint(point);
    m_game.Send(platform::PointerEvent{Phase::Down, m_pointer.x, m_pointer.y});
}

void Interpreter::Move(std::string_view point, Json&) {
    m_pointer = ToPoint(point);
    m_game.Send(platform::PointerEvent{Phase::Move, m_pointer.x, m_pointer.y});
}

// Releases where the last Tap, Down or Move left the pointer, or at the origin if there was none.
void Interpreter::Up(std::string_view, Json&) {
    m_game.Send(platform::PointerEvent{Phase::Up, m_pointer.x, m_pointer.y});
}

void Interpreter::Wheel(std::string_view notches, Json&) {
    m_game.Send(platform::WheelEvent{static_cast<float>(ToNumber(notches))});
}

void Interpreter::Type(std::string_view text, Json&) {
    m_game.Send(platform::TextEvent{std::string(text)});
}

void Interpreter::Size(std::string_view size, Json&) {
    const auto parsed = ParseSize(size);
    if (!parsed) throw CommandError("not a usable size", size);
    m_game.Resize(*parsed);
}

// The lists start as arrays so that an empty one prints as [] and not as null. "tutorial" is null
// while no tutorial shows.
void Interpreter::State(std::string_view, Json& reply) {
    reply["pages"] = EnabledPages();
    reply["buttons"] = Json::array();
    for (const Node* button : ReachableButtons()) reply["buttons"].push_back(PathOf(*button));
    reply["texts"] = VisibleTexts();
    const auto tutorial = TutorialHold();
    reply["tutorial"] = tutorial ? Json{{"text", tutorial->first}, {"pointsAt", tutorial->second}} : Json();
    reply["turned"] = Json::array();
    for (const Node* button : TurnedButtons()) reply["turned"].push_back(PathOf(*button));
}

// Taking the vibrations empties the store, so a second call lists only newer ones. Each is a list
// of [millis, amplitude] pairs.
void Interpreter::Felt(std::string_view, Json& reply) {
    reply["vibrations"] = Json::array();
    for (const platform::Vibration& vibration : m_game.TakeVibrations()) {
        Json steps = Json::array();
        for (const auto& [millis, amplitude] : vibration.steps) steps.push_back({millis, amplitude});
        reply["vibrations"].push_back(std::move(steps));
    }
}

void Interpreter::Get(std::string_view key, Json& reply) {
    if (key.empty()) throw CommandError("a key is missing", "get");
    const auto value = m_game.GetPlatform().store.Get(key);
    // A key that is not in the store gives null, not an error.
    reply["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

// The key ends at the first space and the value is the rest, so a quoted text may contain spaces.
// The value is parsed before the store is touched, so a bad one changes nothing.
void Interpreter::Set(std::string_view keyAndValue, Json&) {
    const auto [key, value] = SplitAt(' ', keyAndValue);
    platform::Store& store = m_game.GetPlatform().store;
    store.Set(key, ToValue(value));
    store.Commit();
    // Flushed here as well as in Execute, because only here does a failed save become an error in
    // the answer.
    if (!store.Flush()) throw CommandError("cannot save", key);
}

void Interpreter::Keys(std::string_view, Json& reply) {
    reply["keys"] = m_game.GetPlatform().store.Keys();
}

void Interpreter::Open(std::string_view page, Json& reply) {
    if (page.empty()) {
        reply["pages"] = AllPages();
        return;
    }
    TavrosiUIPage* found = FindPageNamed(page);
    if (!found) throw CommandError("no such page", page);
    // Enables the page directly, without the taps that would lead a player there.
    found->Enable(true);
}

void Interpreter::Shot(std::string_view file, Json&) {
    if (!platform::SavePng(m_game.Screenshot(), std::string(file))) throw CommandError("cannot write", file);
}

// Counts down to SIGKILL: "kill frame 3" ends the process in the third late-frame call, and "kill
// write 2" right after the second write has been made. ToNumber admits values up to 1e10, more
// than an int holds, hence Saturate.
void Interpreter::Kill(std::string_view unitAndCount, Json&) {
    const auto [unit, count] = SplitAt(' ', unitAndCount);
    if (unit != "frame" && unit != "write") throw CommandError("neither frame nor write", unit);
    (unit == "frame" ? KillInFrame : KillAfterWrites)(Saturate(ToNumber(count)));
}

// The limit is on file size and covers the whole process, so other files such as a screenshot are
// affected too. It lasts until "disk free".
void Interpreter::Disk(std::string_view state, Json&) {
    if (state != "full" && state != "free") throw CommandError("neither full nor free", state);
    FillDisk(state == "full");
}

}  // namespace vidovaro::playtest
