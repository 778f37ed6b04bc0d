#pragma once

#include <string>
#include <variant>

namespace vidovaro::platform {

/// The mouse's left button or a finger, in window pixels from the top left.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Move;
    float x = 0;
    float y = 0;
};

/// Notches of the mouse wheel; positive is away from the player.
struct WheelEvent {
    float notches = 0;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

enum class Key { Backspace, Enter, Back };

struct KeyEvent {
    Key key = Key::Back;
};

/// The game went into the background, or came back.
struct PauseEvent {
    bool paused = true;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, KeyEvent, PauseEvent, QuitEvent>;

}  // namespace vidovaro::platform
