// The monkey's search for the slot machine. It may look into the game, but changes it by input alone.

#include <array>

#include "engine/scene/node.h"
#include "game/player/game_user_data.h"
#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "monkey/monkey.h"
#include "monkey/scripted_game.h"
#include "playtest/inspector.h"

namespace vidovaro::monkey {
namespace {

constexpr double kSearchSeconds = 180;
/// Longer than the wait for free chips.
constexpr int kChipWaitSeconds = 11 * 60;
/// A button with one of these in its name is tried this many times before any other.
constexpr std::array kWordsOfLeaving{"Exit", "Close", "Cancel", "Back", "NoThanks", "Ok", "GotIt"};
constexpr int kHeadStart = 2;

Node* ReachableSpinButton() {
    const std::vector<Node*> buttons = playtest::ReachableButtons();
    const auto found = std::ranges::find(buttons, "SpinButton", &Node::Name);
    return found == buttons.end() ? nullptr : *found;
}

bool LeadsOut(const Node& button) {
    return std::ranges::any_of(
        kWordsOfLeaving, [&](const char* word) { return button.Name().find(word) != std::string::npos; });
}

}  // namespace

bool Monkey::SpinAgain() {
    m_game.Do("size 540x960");
    std::map<std::string, int> tries;
    for (const double end = m_game.Seconds() + kSearchSeconds; m_game.Seconds() < end;) {
        const bool isAtMachine = SlotMachine::I && !SlotMachine::I->HaveOverlayUI(false) &&
                                 !IsTutorialShowing() && ReachableSpinButton();
        if (!isAtMachine) {
            SeekWayOut(tries);
        } else if (TrySpin()) {
            return true;
        }
        m_game.Do("wait 0.5");
    }
    return false;
}

/// True only when this tap has set resting reels going.
bool Monkey::TrySpin() {
    if (!TavrosiGameUserData::CanSpin()) {
        m_game.Do("skip {0}", kChipWaitSeconds);
        return false;
    }
    // While the reels turn, the tap ends auto-spin.
    const bool wasResting = !SlotMachine::I->IsBusy();
    m_game.Do("tap {0}", playtest::PathOf(*ReachableSpinButton()));
    m_game.Do("wait 0.25");
    return wasResting && SlotMachine::I->IsBusy();
}

/// Takes whatever has been tried least: a button, the back key or a stroke.
void Monkey::SeekWayOut(std::map<std::string, int>& tries) {
    constexpr const char* kStroke = "stroke";
    std::vector<std::string> choices{"back", kStroke};
    for (const Node* button : playtest::ReachableButtons()) {
        choices.push_back("tap " + playtest::PathOf(*button));
        if (LeadsOut(*button)) tries.try_emplace(choices.back(), -kHeadStart);
    }
    m_random.Shuffle(choices);
    const std::string choice = std::ranges::min(choices, {}, [&](const std::string& c) { return tries[c]; });
    ++tries[choice];
    choice == kStroke ? Drag() : m_game.Do("{0}", choice);
}

}  // namespace vidovaro::monkey
