/*
 * Plays the game for the benchmark as a person would, by taps and holds at window points. Launch
 * comes first and leaves the slot machine free; Press, AutoSpin and ReturnToMachine build on that
 * state. They all wait through WaitUntil, which steps the game until a condition holds and throws
 * through Require when it takes too long. What is on screen is read through the playtest helpers,
 * and pages in the way are closed by Answer.
 */
#include "bench/driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/player/game_user_data.h"
#include "game/slot/slot_machine.h"
#include "playtest/inspector.h"
#include "playtest/path.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro::bench {
namespace {

using Phase = platform::PointerEvent::Phase;

constexpr double kPatienceSeconds = 60;
constexpr double kReactionSeconds = 0.5;
constexpr double kHoldSeconds = 0.7;
constexpr int kChipSupply = 50;
/// A window point on no button: the corner above the pages' headers.
constexpr Vec2 kNowhere{1, 1};
constexpr std::string_view kSpinButton = "UISlotMachine/SpinButton";

/// In order of preference.
constexpr std::array kAnswers{
    "CloseVideoButton",   "UIPPAdd/CollectButton", "NoThanksButton",
    "UIOverlay/OkButton", "UIAttack/StopButton",   "SafeBoxButton1",
    "SafeBoxButton2",     "SafeBoxButton3",        "SafeBoxButton4",
    "ExitButton",         "CloseButton",
};

// Gives the first match in the order of `buttons`, or null when none matches.
Node* FindButton(const std::vector<Node*>& buttons, std::string_view path) {
    const auto found = std::ranges::find_if(buttons, [path](const Node* button) {
        return playtest::PathMatches(path, playtest::PathOf(*button));
    });
    return found == buttons.end() ? nullptr : *found;
}

Node* ReachableButton(std::string_view path) {
    return FindButton(playtest::ReachableButtons(), path);
}

bool IsMachineFree() {
    return !IsSlotMachinePaused() && ReachableButton(kSpinButton);
}

bool IsAutoSpinning() {
    return std::ranges::count(playtest::VisibleTexts(), "STOP") > 0;
}

}  // namespace

// Throws instead of returning a failure, so a run that has gone astray ends here with the open
// pages named in the message.
void Require(bool holds, std::string_view what) {
    if (holds) return;
    throw std::runtime_error(fmt::format("the benchmark expected {} (open pages: {})", what,
                                         fmt::join(playtest::EnabledPages(), ", ")));
}

bool IsPageOpen(std::string_view className) {
    return std::ranges::count(playtest::EnabledPages(), className) > 0;
}

Driver::Driver()
    : m_game({.launch = {.dataFolder = m_dataFolder.Path(),
                         .seed = 1,
                         .windowSize = Vec2(kSize.width, kSize.height)},
              .surface = kSize}) {}

// The condition is tested before each step, so one that already holds costs no frame. It may act
// as well as look: the callers below tap from inside it.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    const double limit = Time::Elapsed() + kPatienceSeconds;
    while (!condition()) {
        Require(Time::Elapsed() < limit, what);
        m_game.Step();
    }
}

void Driver::Launch() {
    // The tutorial would let no press through but the one that it points at.
    TavrosiGameUserData::SetTUTPPShown();
    WaitUntil([] { return TavrosiPPCardHandler::IsPPEnabled() && SlotMachine::I; }, "the game to start");
    m_game.Wait(kReactionSeconds);
    ReturnToMachine();
}

void Driver::Press(std::string_view button) {
    // The tutorial's text bar lets nothing be pressed, and gives way to a tap anywhere once it has been read.
    const auto tapAwayTheTutorial = [this, button] {
        if (ReachableButton(button)) return true;
        if (playtest::TutorialHold()) m_game.Tap(kNowhere);
        return false;
    };
    WaitUntil(tapAwayTheTutorial, button);
    // The game runs on during the reaction time and may cover or remove the button, so it is
    // looked up again afterwards and not kept from before the wait.
    m_game.Wait(kReactionSeconds);
    const Node* node = ReachableButton(button);
    Require(node, button);
    m_game.Tap(playtest::CentreOf(*node));
}

void Driver::ReturnToMachine() {
    const auto answerUntilFree = [this] {
        // Answers before it looks, so even a free machine is given one reaction time in which a
        // late page can appear.
        Answer();
        return IsMachineFree();
    };
    WaitUntil(answerUntilFree, "to get back to the slot machine");
}

int Driver::AutoSpin(double seconds) {
    int spins = 0;
    for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end;) {
        // Refilled every round, so the chips never run out and a spin shows as a balance below 50.
        // A round adds one at most, whether it ends at 49 or 45. The time is checked only between
        // rounds, so the last may run past `seconds`.
        TavrosiGameUserData::SetChips(kChipSupply);
        if (IsMachineFree() && !IsAutoSpinning()) HoldSpinButton();
        ReturnToMachine();
        spins += TavrosiGameUserData::GetChips() < kChipSupply;
    }
    return spins;
}

void Driver::Point(Phase phase, Vec2 windowPoint) {
    m_game.Send(platform::PointerEvent{phase, windowPoint.x, windowPoint.y});
}

void Driver::Answer() {
    const std::vector<Node*> buttons = playtest::ReachableButtons();
    // The order of kAnswers decides, not that of the buttons on screen, and one button is tapped
    // per call; a page beneath waits for the next call.
    for (const char* answer : kAnswers) {
        if (const Node* button = FindButton(buttons, answer)) {
            m_game.Tap(playtest::CentreOf(*button));
            break;
        }
    }
    // Waits even when nothing was tapped, which keeps the game moving while ReturnToMachine polls.
    m_game.Wait(kReactionSeconds);
}

void Driver::HoldSpinButton() {
    // The button must be reachable, as it is dereferenced unchecked; AutoSpin calls this right
    // after IsMachineFree, with no frame between. The release uses the point of the press, so it
    // needs no second lookup after the hold.
    const Vec2 button = playtest::CentreOf(*ReachableButton(kSpinButton));
    Point(Phase::Down, button);
    m_game.Wait(kHoldSeconds);
    Point(Phase::Up, button);
}

}  // namespace vidovaro::bench
