/*
 * Runs the monkey against a fresh game in rounds until enough game time has passed, then prints
 * what it did and which pages it saw. Each round is random play, the search for the reels and a
 * look at the reported errors; a failure in either check throws and ends the run.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "monkey/monkey.h"
#include "monkey/scripted_game.h"
#include "platform/temp_folder.h"

namespace vidovaro::monkey {
namespace {

constexpr std::string_view kUsage = R"(Usage: monkey [OPTION...]

Plays a fresh install at random, without a display. Every minute it looks for the way back
to the slot machine and spins. It fails if it finds none, or if the game reports an error.

  --seed N        (default: 1) with an even one the player starts rich
  --minutes N     of game time (default: 5)
  --script FILE   takes the commands, which "playtest --seed N < FILE" plays again
)";

constexpr double kRoundSeconds = 60;

void PlayRound(ScriptedGame& game, Monkey& monkey) {
    monkey.Play(kRoundSeconds);
    if (!monkey.SpinAgain())
        throw std::runtime_error("there is no way back to the reels: " + game.Describe());
    const std::vector<std::string> errors = game.TakeErrors();
    if (!errors.empty()) throw std::runtime_error("the game reported: " + errors.front());
}

// The time is compared only between rounds, so a run may last longer than asked. If each round
// took 70 seconds, 5 minutes would mean five rounds and end at 350 seconds.
void Run(const app::CommandLine& arguments) {
    const std::uint64_t seed = arguments.Get<std::uint64_t>("--seed").value_or(1);
    const double seconds = 60.0 * arguments.Get<unsigned>("--minutes").value_or(5);
    // Without a script file the commands are discarded, so the game can write them in either case.
    std::ofstream script(arguments.Text("--script").value_or("/dev/null"));
    if (!script) throw std::runtime_error("cannot write the script");

    // Declared before the game so that it is destroyed after it, as the game keeps its data there.
    const platform::TempFolder folder;
    ScriptedGame game({.launch = {.dataFolder = folder.Path(), .seed = seed, .windowSize = {540, 960}}},
                      script);
    // The one seed drives both the game and the monkey.
    Monkey monkey(game, seed);
    if (seed % 2 == 0) monkey.Endow();
    while (game.Seconds() < seconds) PlayRound(game, monkey);

    std::cout << monkey.Actions() << " actions in " << std::lround(game.Seconds()) << " game seconds, on";
    for (const std::string& page : monkey.PagesSeen()) std::cout << ' ' << page;
    std::cout << '\n';
}

}  // namespace
}  // namespace vidovaro::monkey

int main(int argc, char** argv) {
    return vidovaro::app::RunProgram(argc, argv, vidovaro::monkey::kUsage, vidovaro::monkey::Run);
}
