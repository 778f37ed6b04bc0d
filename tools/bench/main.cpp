// Measures the game against a bare SDL program (reference/main.cpp) in the same run. Both draw with SDL's
// OpenGL renderer on its offscreen driver at 720x1280, and end each frame by reading one pixel back, which
// waits for the drawing, and presenting. All times are wall-clock times, so a busy machine shows in them.
//
// One new player's game, with its real content, store and local services, plays the scenes of scenes.cpp at
// 60 virtual frames a second and without pauses between frames. Nothing is warmed up and no frame is left
// out. Sounds are loaded but not mixed. After every 60 of its frames the reference draws 15, and a scene is
// compared with the median of the reference frames that were drawn during it.
//
//   frame_ratio   the largest of the scenes' median frames (logic and drawing), over the reference frame
//   p99_ratio     the largest of the scenes' 99th percentiles, over the reference frame
//   p999_ratio    the largest of the scenes' 99.9th percentiles, over the reference frame, "slow disk"
//                 included: the scene that auto-spins while every sync of the store takes 30 ms longer
//   update_ratio  the largest of the scenes' median logic times (the store's commit included), likewise
//   open_ratio    the worst frame of a page that opened for the first time in the game, from the frame of
//                 the press until every picture on screen shows sharp, and for at least half a second ("page
//                 open": the prizes, lottery, mall, puzzle, quests and map pages, each from the slot
//                 machine), likewise
//   start_ratio   from starting a process until it has presented its first frame: the median of 9 first
//                 launches of the game (this program, with "--run first-frame"), over that of 9 starts of the
//                 reference in between
//   extra_mib     the peak resident memory of this process after every row of the table, less the reference's
//   fresh_mib     the most memory that the game's thread touched for the first time in one frame (its minor
//                 page faults times the page size), in any scene after the launch: a frame that takes fresh
//                 pages in bulk costs far more on some machines than its work would suggest
//
// Each has a limit (`Figures`); the run fails when a figure is over it. After the table, a line for each
// figure names the scene that gave it, where it is taken over scenes, and the last line holds them all as
// JSON (`JsonLine`), also when the run fails.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <iostream>
#include <vector>

#include "app/command_line.h"
#include "bench/driver.h"
#include "bench/figures.h"
#include "bench/programs.h"
#include "bench/scenes.h"
#include "bench/slow_disk.h"
#include "bench/soak.h"
#include "bench/timings.h"
#include "platform/log.h"

namespace vidovaro::bench {
namespace {

constexpr std::string_view kUsage = R"(Usage: bench [--run WHAT]

  --run speed        prints a table, and then the eight figures, last as a line of JSON (the default);
                     fails when a figure is over its limit or a scene cannot be played, saying why before
                     that line
  --run soak         checks that memory does not grow over a game hour of auto-spin
  --run first-frame  prints a line once the game has presented its first frame, and quits
)";

constexpr int kStarts = 9;

/// A speed run that failed says why itself, before its last line.
bool speedRunFailed = false;

std::string_view Remark(Scene::Counts counts) {
    switch (counts) {
        case Scene::Counts::None: return "  (not in the ratios)";
        case Scene::Counts::Tail: return "  (only in p999_ratio)";
        case Scene::Counts::All: return "";
    }
    return "";
}

void PrintRow(const Scene& scene, const Timings& timings) {
    const Samples& frames = timings.frames;
    std::cout << fmt::format("{:<10} {:6} {:9.2f} {:7.2f} {:7.2f} {:7.2f} {:7.2f} {:7.3f} {:7.2f}",
                             scene.name, frames.Count(), timings.reference.Median(), frames.Median(),
                             frames.Percentile(99), frames.Percentile(99.9), frames.Worst(),
                             timings.logic.Median(), timings.fresh.Worst())
              << (timings.openings.empty() ? Remark(scene.counts) : "  (only in open_ratio)") << std::endl;
    for (const auto& [page, milliseconds, sharpFrom] : timings.openings)
        std::cout << fmt::format("  {:<24} {:7.2f}  sharp from frame {}\n", page, milliseconds, sharpFrom);
}

void MeasureScenes(Figures& figures) {
    Reference reference;
    Driver driver;
    std::cout
        << "The game's frames in each scene, and the median frame of the bare program (\"reference\"),\n"
           "drawn in turns with them, which the scene's ratios are taken over:\n"
           "times, ms  frames reference  median     p99   p99.9   worst   logic  fresh MiB\n";
    for (const Scene& scene : AllScenes()) {
        Timings timings;
        const Stopwatch stopwatch(driver.Game(), reference, timings);
        scene.play(driver, timings);
        PrintRow(scene, timings);
        Weigh(scene, timings, figures);
    }
    const double game = PeakMib(getpid());
    const double bare = PeakMib(reference.Id());
    std::cout << fmt::format("\npeak memory: {:.1f} MiB, the reference {:.1f} MiB\n", game, bare);
    figures.memory.value = game - bare;
}

void MeasureStart(Figures& figures) {
    Samples game;
    Samples bare;
    for (int start = 0; start < kStarts; ++start) {
        bare.Add(MillisecondsToFirstLine({SiblingProgram(Reference::kProgram)}));
        game.Add(MillisecondsToFirstLine({SiblingProgram("bench"), "--run", "first-frame"}));
    }
    std::cout << fmt::format("first frame: {:.1f} ms, the reference {:.1f} ms\n\n", game.Median(),
                             bare.Median());
    figures.start.value = game.Median() / bare.Median();
}

void MeasureSpeed() {
    Figures figures;
    std::string stoppedBy;
    try {
        MeasureScenes(figures);
        MeasureStart(figures);
    } catch (const std::exception& error) {
        stoppedBy = error.what();
    }

    std::string failure = stoppedBy;
    if (stoppedBy.empty()) {
        for (const Figure& figure : figures.All()) {
            std::string line = fmt::format("{:<13} {:7.3f}  at most {:<4}  {:<6}  {}", figure.key,
                                           figure.value, figure.target, figure.IsMet() ? "met" : "MISSED",
                                           figure.scene.empty() ? "" : fmt::format("from {}", figure.scene));
            std::cout << line.erase(line.find_last_not_of(' ') + 1) << '\n';
        }
        const std::vector<std::string_view> missed = MissedFigures(figures);
        if (!missed.empty()) failure = fmt::format("over its limit: {}", fmt::join(missed, ", "));
    }
    // Said before the JSON, so that the JSON is the last line printed however the run ends.
    std::cout << std::flush;
    if (!failure.empty()) platform::ReportError(failure);
    speedRunFailed = !failure.empty();
    std::cout << JsonLine(figures, stoppedBy) << std::endl;
}

void ShowFirstFrame() {
    Driver driver;
    driver.Game().ObserveFrames([&](const auto& /*cost*/) {
        driver.Game().Show();
        std::cout << "presented" << std::endl;
    });
    driver.Game().Step();
}

void Run(const app::CommandLine& arguments) {
    InstallSlowDisk();
    const std::string what = arguments.Text("--run").value_or("speed");
    if (what == "speed") return MeasureSpeed();
    if (what == "soak") return Soak();
    if (what == "first-frame") return ShowFirstFrame();
    throw app::UsageError("--run cannot be " + what);
}

}  // namespace
}  // namespace vidovaro::bench

int main(int argc, char** argv) {
    const int status = vidovaro::app::RunProgram(argc, argv, vidovaro::bench::kUsage, vidovaro::bench::Run);
    return status == EXIT_SUCCESS && vidovaro::bench::speedRunFailed ? EXIT_FAILURE : status;
}
