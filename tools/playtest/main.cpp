/*
 * Turns the command line into the options of one headless game, then feeds standard input to it a
 * line at a time and prints a reply to each. The options are complete before the game is built,
 * since its constructor takes them. The interpreter then works on that same game until the input
 * ends.
 */
#include <iostream>

#include "app/command_line.h"
#include "platform/temp_folder.h"
#include "playtest/headless_game.h"
#include "playtest/interpreter.h"

namespace vidovaro::playtest {
namespace {

// The defaults named here for the seed and the size are written again in ReadOptions, so change
// both together. The raw string ends at the first closing parenthesis followed by a quote, so the
// text must not contain that pair.
constexpr std::string_view kUsage = R"(Usage: playtest [OPTION...] < COMMANDS

Runs the real game without a display, at 60 virtual frames a second.

  --data DIR           where the game is saved (default: a temporary folder)
  --seed N             (default: 1)
  --now UNIX_SECONDS   the clock at the start (default: 2030-01-15 12:00 UTC)
  --size WxH           the window, up to 2560 a side (default: 540x960)
  --settings FILE      a JSON object whose members replace those of assets/settings.json

Each line of input is a command, answered by one line of JSON: {"ok":true,...} or
{"ok":false,"error":"..."}, once what it did is saved. The end of input quits the game.
No frame runs before the first wait; from then on each input event takes one frame.

  wait SECONDS         run frames; "now" is the clock afterwards
  skip SECONDS         let time pass without frames; negative sets the clock back
  tap PATH             press and release at the centre of a visible object; "hit" is what got it,
                       and "refused" says who ignores the press, "the tutorial" or "the page"
  down X Y, down PATH, move X Y, up, wheel NOTCHES
                       the pointer, in window pixels from the top left
  type TEXT, backspace, enter, back
                       the keyboard and the back key
  pause, resume        send the game to the background, where no frames run, and back
  size WxH             resize the window
  state                "pages" that are enabled, top first; "buttons" that a tap would reach and
                       whose page would take it; "texts" that are visible; "turned" buttons, as a
                       refused one shakes its head; "tutorial", its "text" and the button that it
                       "pointsAt" while it holds the screen, else null
  felt                 the "vibrations" played since the last felt, oldest first, each a list of
                       [milliseconds, amplitude] steps (amplitude 0 is a pause)
  get KEY, keys        a stored "value" (null when absent); all stored "keys"
  set KEY JSON         store an integer, a float or a text
  open PAGE            enable a page by its class name; without one, list every page
  shot FILE            write a PNG
  kill frame N, kill write N
                       end the process with SIGKILL in the Nth frame from now, before its commit;
                       or while a commit is saved, after the Nth write to the save's files from now
  disk full, disk free make every write to a file fail, as on a full disk, or work again

A path is object names joined by "/", starting at the page; names before the last may be
left out (UIAttack/StopButton). The second sibling of one name is Name[2].
)";

HeadlessGame::Options ReadOptions(const app::CommandLine& arguments) {
    HeadlessGame::Options options;
    options.launch.settingsFile = arguments.Text("--settings");
    options.launch.seed = arguments.Get<std::uint64_t>("--seed").value_or(1);
    // The 64-bit factor widens the product: 1894708800 seconds become 1894708800000 milliseconds,
    // which would not fit in 32 bits. Without the option the field keeps its own default.
    if (const auto now = arguments.Get<std::uint32_t>("--now")) options.utcMillis = *now * std::int64_t{1000};

    const auto size = ParseSize(arguments.Text("--size").value_or("540x960"));
    // The message dereferences the option, which is there only if the default size parses, so a
    // new default must be valid too.
    if (!size) throw app::UsageError("--size cannot be " + *arguments.Text("--size"));
    options.launch.windowSize = *size;
    return options;
}

void Run(const app::CommandLine& arguments) {
    HeadlessGame::Options options = ReadOptions(arguments);
    // Declared before the game so that it is destroyed after it: a temporary folder must outlive
    // the game that saves there. It stays empty when --data is given.
    std::optional<platform::TempFolder> scratch;
    const auto dataFolder = arguments.Text("--data");
    options.launch.dataFolder = dataFolder ? *dataFolder : scratch.emplace().Path();

    HeadlessGame game(options);
    Interpreter interpreter(game);
    // Flushing each reply lets a program at the other end of a pipe wait for it before sending the
    // next command. An empty line is executed and answered as well.
    for (std::string line; std::getline(std::cin, line);) std::cout << interpreter.Execute(line) << std::endl;
}

}  // namespace
}  // namespace vidovaro::playtest

int main(int argc, char** argv) {
    return vidovaro::app::RunProgram(argc, argv, vidovaro::playtest::kUsage, vidovaro::playtest::Run);
}
