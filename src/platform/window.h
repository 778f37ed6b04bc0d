#pragma once

#include <string>
#include <vector>

#include "platform/input.h"

struct SDL_Window;

namespace vidovaro::platform {

struct Bitmap;

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// A window that OpenGL can draw in. Both constructors throw `std::runtime_error` when they cannot open it.
class Window {
public:
    /// A resizable window on the player's display, shrunk from `size` to fit the desktop.
    Window(const std::string& title, WindowSize size);
    /// A surface of a fixed size that needs no display.
    explicit Window(WindowSize size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return m_window; }
    WindowSize SizeInPixels() const;
    void SetIcon(const Bitmap& icon);

    /// What has happened since the last call. SIGINT and SIGTERM arrive as a `QuitEvent`.
    std::vector<InputEvent> TakeEvents();

private:
    SDL_Window* m_window = nullptr;
};

}  // namespace vidovaro::platform
