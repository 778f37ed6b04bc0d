/*
 * Plays the bench's scenes on the real game, through its buttons and pages, and fails a scene in
 * which the expected did not happen. All scenes share one `Driver` and so one game: the launch has
 * to come first, and scenes that open pages go back to the slot machine before they end. The
 * caller's stopwatch collects the times while the game steps. Only `OpenPages` uses the `Timings`
 * itself, to find the worst frame of each opening.
 */
#include "bench/scenes.h"

#include <fmt/format.h>

#include "bench/driver.h"
#include "bench/slow_disk.h"
#include "bench/timings.h"
#include "engine/graphics/scene_painter.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/player/game_user_data.h"
#include "game/raid/safe_box_node.h"
#include "game/slot/slot_machine.h"
#include "playtest/inspector.h"
#include "prizes/collect/flying_icons.h"
#include "prizes/lottery/eraser_image.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/lottery/ticket_nodes.h"
#include "prizes/mall/mall_page.h"
#include "prizes/popups/ui_pp_add.h"

namespace vidovaro::bench {
namespace {

void Launch(Driver& driver, Timings& /*timings*/) {
    driver.Launch();
}

void Idle(Driver& driver, Timings& /*timings*/) {
    // Over 600 frames, ten seconds at 60 a second, the 99th percentile is the 594th in order, and
    // the 99.9th is already the worst.
    constexpr double kSeconds = 10;
    driver.Game().Wait(kSeconds);
    Require(!SlotMachine::I->IsPaused() && !SlotMachine::I->IsBusy(), "the slot machine at rest");
}

int IconsInFlight() {
    int count = 0;
    // Summed over all such nodes in the scenes; 0 when there are none.
    for (const FlyingIcons* icons : Scenes::FindAll<FlyingIcons>()) count += icons->GetCount();
    return count;
}

void Collect(Driver& driver, Timings& /*timings*/) {
    constexpr int kRounds = 3;
    constexpr float kCaratsForMostIcons = 80;
    for (int round = 0; round < kRounds; ++round) {
        Require(UIPPAdd::ShowPPUI("Pearl", "SpinPP", true, kCaratsForMostIcons), "a cash popup");
        driver.Press("UIPPAdd/CollectButton");
        // The full count has to be seen first: there are also no icons before the first one
        // starts, so waiting for 0 alone could succeed at once.
        driver.WaitUntil([] { return IconsInFlight() >= FlyingIcons::MAX_PP; }, "200 icons in flight");
        driver.WaitUntil([] { return IconsInFlight() == 0; }, "the icons to land");
        driver.ReturnToMachine();
    }
}

void Raid(Driver& driver, Timings& /*timings*/) {
    constexpr int kKeys = 3;
    // Read before the page opens, so that the last check can tell that the raid paid.
    const int coins = TavrosiGameUserData::GetCoins();
    playtest::FindPageNamed("UIRaid")->Enable(true);
    // This condition also plays: each time it is asked, it first answers whatever the raid shows,
    // and then counts the safes. Without the answers the raid could stand still until the wait
    // fails.
    const auto openSafes = [&] {
        driver.Answer();
        return std::ranges::count_if(Scenes::FindAll<SafeBoxNode>(), &SafeBoxNode::IsOpened) >= kKeys;
    };
    driver.WaitUntil(openSafes, "three open safes");
    driver.ReturnToMachine();
    Require(TavrosiGameUserData::GetCoins() > coins, "loot from the raid");
}

/// Rubs to and fro across a surface of the ticket, one stroke a frame, as a finger would.
void Rub(Driver& driver, const Node& surface) {
    using Phase = platform::PointerEvent::Phase;
    // Three rows, 41 apart and 134 wide, joined at their ends into one line: along the first, back
    // along the middle and along the last. The pointer stays down from start to end.
    constexpr float kReach = 67;
    constexpr float kRow = 41;
    constexpr int kFramesPerStroke = 3;
    const Vec2 centre = playtest::CentreOf(surface);
    driver.Point(Phase::Down, centre + Vec2(-kReach, -kRow));
    for (const Vec2 to :
         {Vec2(kReach, -kRow), Vec2(kReach, 0), Vec2(-kReach, 0), Vec2(-kReach, kRow), Vec2(kReach, kRow)}) {
        // The cast keeps the division out of whole numbers, in which 2 / 60 would be 0 and leave
        // no wait between the moves.
        driver.Game().Wait(static_cast<double>(kFramesPerStroke - 1) /
                           playtest::HeadlessGame::kFramesPerSecond);
        driver.Point(Phase::Move, centre + to);
    }
    driver.Point(Phase::Up, centre + Vec2(kReach, kRow));
}

/// Collects a win, if one shows.
void Settle(Driver& driver) {
    constexpr double kRevealSeconds = 1;
    driver.Game().Wait(kRevealSeconds);
    // Not every scratch wins, so a missing popup is no failure.
    if (!IsPageOpen("UIPPAdd")) return;
    driver.Press("UIPPAdd/CollectButton");
    driver.WaitUntil([] { return !IsPageOpen("UIPPAdd"); }, "the win to be collected");
}

void Scratch(Driver& driver, Timings& /*timings*/) {
    constexpr int kTickets = 3;
    constexpr int kRubsPerSurface = 3;
    driver.Press("UIHud/LotteryButton");
    driver.WaitUntil([] { return IsPageOpen("TavrosiLottPage"); }, "the lottery");
    // Null when the page is missing or of another type, which the check below turns into a failure
    // before the page is used.
    auto* page = dynamic_cast<TavrosiLottPage*>(playtest::FindPageNamed("TavrosiLottPage"));
    Require(page, "the lottery page");
    const int ticketsBefore = TavrosiLottPage::GetLotteryCount();
    for (int ticket = 0; ticket < kTickets; ++ticket) {
        // The first ticket already lies on the page; only the later ones have to be asked for.
        if (ticket > 0) driver.Press("LotteryNewTicketButton");
        driver.Game().Wait(1);
        // The target comes first, then the prizes. A surface that is not done after three rubs is
        // left, so the loops end in any case, and the check after them fails the scene.
        for (int rub = 0; rub < kRubsPerSurface && !page->m_targetNode->IsScratched(); ++rub)
            Rub(driver, page->m_targetNode->Surface().Owner());
        Settle(driver);
        for (int rub = 0; rub < kRubsPerSurface && !page->IsTurnFinished(); ++rub) {
            for (const auto& field : page->m_prizeNodes) {
                // Fields finished in an earlier round are passed over. Wins are settled after each
                // round, before the next rub.
                if (!field->IsFinished()) Rub(driver, field->m_eraseNode->m_eraseHandler->Owner());
            }
            Settle(driver);
        }
        Require(page->IsTurnFinished(), "a ticket scratched to its end");
    }
    // Three tickets need two new ones, as the first was there before, so the count must rise by at
    // least 2.
    Require(TavrosiLottPage::GetLotteryCount() >= ticketsBefore + kTickets - 1, "new tickets");
    driver.ReturnToMachine();
}

// A page's class name, and the buttons that open it from the slot machine and close it again.
struct PageButtons {
    std::string_view page;
    std::string_view open;
    std::string_view close;
};

// Speaks of the last frame painted, so it is asked once after each step.
bool IsEverythingSharp() {
    return ScenePainter::Current()->WasLastPaintSharp();
}

/// Each page opens for the first time in the game, from the slot machine, after a moment there. What a page
/// does as it comes in counts as much as the frame of the press, until every picture on it shows sharp and
/// for at least half a second.
void OpenPages(Driver& driver, Timings& timings) {
    constexpr double kLookSeconds = 1;
    // Ties the 30 frames of `OpeningFrames`, which does not know the game's rate, to half a second
    // of it.
    static_assert(OpeningFrames::kFewestFrames == playtest::HeadlessGame::kFramesPerSecond / 2);
    // Ten game seconds. A picture that never turns sharp fails the scene at frame 600 and does not
    // keep the loop running.
    constexpr int kPatienceFrames = 10 * playtest::HeadlessGame::kFramesPerSecond;
    constexpr PageButtons kPages[] = {
        {"TavrosiRedeemCashPage", "UIHud/PearlButton", "TavrosiRedeemCashPage/WalletExitButton"},
        {"TavrosiLottPage", "UIHud/LotteryButton", "TavrosiLottPage/ExitButton"},
        {"TavrosiOLMall", "UIHud/AMOutletButton", "TavrosiOLMall/ExitButton"},
        {"TavrosiGetPuzzlePage", "UIHud/PuzzleExchangeButton", "TavrosiGetPuzzlePage/ExitButton"},
        {"UIDailyQuest", "UIOverlay/DailyQuestButton", "UIDailyQuest/ExitButton"},
        {"UIOverviewMap", "UIOverlay/MapOverviewButton", "UIOverviewMap/ExitButton"},
    };
    // Until it is open, its button announces it.
    TavrosiOLMall::Open();
    for (const auto& [page, open, close] : kPages) {
        Require(!IsPageOpen(page), "a page not yet open");
        driver.Game().Wait(kLookSeconds);
        driver.Press(open);
        Require(IsPageOpen(page), page);
        // The press's frame is the first.
        const int opened = timings.frames.Count() - 1;
        OpeningFrames opening;
        // The press has already painted its frame, so the first question counts that one, before
        // any step. The shortest opening of 30 frames thus takes 29 steps.
        while (opening.Painted(IsEverythingSharp())) {
            Require(opening.Frames() < kPatienceFrames, fmt::format("{} to show sharp", page));
            driver.Game().Step();
        }
        // Asked again, because the page may have closed by itself while its frames were counted.
        Require(IsPageOpen(page), page);
        // Recorded before the page closes, as `WorstSince` runs to the newest sample and would
        // otherwise take in the frames of closing.
        timings.openings.push_back({page, timings.frames.WorstSince(opened), opening.SharpFrom()});
        driver.Press(close);
        driver.ReturnToMachine();
    }
}

void AutoSpin(Driver& driver, Timings& /*timings*/) {
    constexpr double kSeconds = 60;
    constexpr int kFewestSpins = 5;
    Require(driver.AutoSpin(kSeconds) >= kFewestSpins, "the machine to spin by itself");
}

/// Auto-spin on a disk whose every sync takes 30 ms longer, as a worn card or a busy phone's may.
void SlowDiskAutoSpin(Driver& driver, Timings& timings) {
    constexpr std::chrono::milliseconds kSyncDelay{30};
    // Needs its name: a temporary would be gone before the first spin.
    const SlowDisk disk(kSyncDelay);
    AutoSpin(driver, timings);
}

using enum Scene::Counts;

// Played in this order. "page open" stays out of the frame ratios, yet `Weigh` still takes its
// openings for open_ratio and its memory for fresh_mib. "slow disk" counts for p999_ratio and
// fresh_mib alone. The last member of "launch" marks it as the launch, whose fresh memory is not
// weighed.
constexpr Scene kScenes[] = {
    {"launch", Launch, None, true},
    {"idle", Idle},
    {"page open", OpenPages, None},
    {"collect", Collect},
    {"raid", Raid},
    {"scratch", Scratch},
    {"auto-spin", AutoSpin},
    {"slow disk", SlowDiskAutoSpin, Tail},
};

}  // namespace

std::span<const Scene> AllScenes() {
    // The table is static, so the span stays valid for the whole run.
    return kScenes;
}

}  // namespace vidovaro::bench
