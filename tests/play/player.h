#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/store.h"
#include "platform/vibrator.h"
#include "support/temp_folder.h"

namespace vidovaro {
class ChildProcess;
}

namespace vidovaro::test {

/// What is on the screen.
struct GameState {
    /// Top first.
    std::vector<std::string> pages;
    std::vector<std::string> buttons;
    std::vector<std::string> texts;
    /// Buttons turned from upright, as a refused one shakes its head.
    std::vector<std::string> turned;
    /// While the tutorial holds the screen: the button that its hand points at, or "" when it points at none.
    std::optional<std::string> tutorialButton;

    bool HasPage(std::string_view className) const;
    /// Names before the last may be left out of the path.
    bool CanTap(std::string_view path) const;
    bool IsTurned(std::string_view path) const;
    /// Some text contains `words`.
    bool Shows(std::string_view words) const;

    bool operator==(const GameState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const GameState& state);

/// The game has met the SIGKILL that playtest's "kill" command had set up.
struct GameKilled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayerOptions {
    std::uint64_t seed = 1;
    std::int64_t unixSeconds = platform::VirtualClock::kDefaultUtcMillis / 1000;
    std::string size = "540x960";
    /// JSON whose members replace those of the bundled settings.
    std::string settings = "{}";
};

/// Plays a fresh install through the playtest program. A refused command, a wait that runs out and a crash
/// throw, which ends the test with what was on the screen. The test also fails if the game does not quit
/// cleanly, or has reported an error that the test has not taken.
class Player {
public:
    using Condition = std::function<bool(const GameState&)>;

    /// No frame has run yet, so stored values can still be prepared with Set.
    explicit Player(PlayerOptions options = {});
    ~Player();

    void Wait(double seconds);
    /// Time passes without frames, also between Quit or Kill and the next Restart.
    void Skip(double seconds);
    GameState WaitUntil(const Condition& condition, double maxSeconds = 30,
                        std::string_view what = "a condition");
    void WaitForPage(const std::string& className, double maxSeconds = 30);
    void WaitForPageToClose(const std::string& className, double maxSeconds = 30);

    /// Waits until the button can be reached, and taps it.
    void Press(const std::string& path, double maxSeconds = 30);
    /// Taps at once, whatever lies over the object.
    void Tap(const std::string& path) { Do("tap " + path); }
    void Type(const std::string& text) { Do("type " + text); }
    void Back() { Do("back"); }
    void Open(const std::string& className) { Do("open " + className); }
    GameState State();
    /// The waveforms that the device was asked to vibrate since the last call, oldest first.
    std::vector<platform::Vibration> Felt();

    std::optional<platform::Store::Value> Get(const std::string& key);
    /// An absent value gives the fallback; one of another type throws.
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0);
    std::string GetText(const std::string& key, const std::string& fallback = {});
    void Set(const std::string& key, const platform::Store::Value& value);

    /// Writes NAME.png into the folder that VIDOVARO_SHOTS names; without that variable, nothing.
    void Shot(const std::string& name);

    /// Any command; answers its line of JSON. Only Send accepts a refusal.
    std::string Do(const std::string& command);
    std::string Send(const std::string& command);

    void Quit();
    /// Ends the process with SIGKILL.
    void Kill();
    /// Quits if need be and launches again, with the next seed and the clock going on from where it was.
    void Restart();

    std::string DataFolder() const { return m_folder / "data"; }
    /// The error reports since the last call.
    std::vector<std::string> TakeErrors();

private:
    void Launch();
    void NoteClock();
    std::string ErrorOutput() const;

    PlayerOptions m_options;
    TempFolder m_folder;
    std::unique_ptr<ChildProcess> m_game;
    std::size_t m_errorBytesTaken = 0;
};

}  // namespace vidovaro::test
