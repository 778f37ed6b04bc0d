#pragma once

#include <functional>
#include <string_view>

#include "platform/temp_folder.h"
#include "playtest/headless_game.h"

namespace vidovaro::bench {

/// Throws `std::runtime_error` unless `holds`: a scene that did not happen must not be reported as fast.
void Require(bool holds, std::string_view what);

/// A new player's game at the benchmark's size, and a hand to play it with.
class Driver {
public:
    static constexpr platform::WindowSize kSize{720, 1280};

    Driver();

    playtest::HeadlessGame& Game() { return m_game; }

    /// Runs frames until `condition` holds, and fails if it does not within a game minute.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    /// Runs the game through its loading screen.
    void Launch();
    /// Waits until a tap reaches the button, and taps it.
    void Press(std::string_view button);
    /// Taps a button that moves the game on, if one shows, and waits a moment.
    void Answer();
    /// Answers until only the slot machine is left.
    void ReturnToMachine();
    /// Keeps auto-spin going for that long, with chips supplied, through the attacks, raids and popups that
    /// it leads to. Returns the number of spins.
    int AutoSpin(double seconds);

    void Point(platform::PointerEvent::Phase phase, Vec2 windowPoint);

private:
    void HoldSpinButton();

    platform::TempFolder m_dataFolder;
    playtest::HeadlessGame m_game;
};

bool IsPageOpen(std::string_view className);

}  // namespace vidovaro::bench
