/*
 * Opens an SDL window for OpenGL, on the desktop or off screen, and turns SDL's events into the
 * game's own. Both constructors set their hints first, then start the video subsystem and open the
 * window, and the destructor undoes the last two in reverse. `TakeEvents` drains SDL's queue
 * through `Translate`, which passes keys and window changes on to functions of their own and
 * scales pointer positions from points to pixels.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/graphics/bitmap.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

constexpr WindowSize kMinimumSize{216, 384};
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

// A constructor that throws gets no destructor call, so the subsystem is shut down here. Callers
// put SDL's error text into the message before this runs.
[[noreturn]] void Fail(const std::string& message) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
}

/// Without a display SDL quietly falls back to a driver that shows nothing.
bool FellBackToUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that was asked for by name is no fallback, even if it shows nothing.
    if (requested && driver == requested) return false;
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Shrinks in proportion and never enlarges: 576 by 1024 on a usable desktop of 1440 by 800 gets a
// scale of 0.9 * 800 / 1024, about 0.703, and becomes 405 by 720. If the desktop's size is
// unknown, the size stays as asked.
WindowSize FitDesktop(WindowSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const float scale =
        std::min({1.0f, kShareOfDesktop * desktop.w / size.width, kShareOfDesktop * desktop.h / size.height});
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

SDL_Window* Open(const std::string& title, WindowSize size, Uint32 flags) {
    // Without a depth buffer a software rasteriser can skip whatever an opaque shape hides.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags | SDL_WINDOW_OPENGL);
    if (!window) Fail(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
    // Comes before the check for repeats, so that holding Backspace goes on deleting, while a held
    // Enter or Back counts once.
    if (key.keysym.sym == SDLK_BACKSPACE) return KeyEvent{Key::Backspace};
    if (key.repeat) return std::nullopt;
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyEvent{Key::Enter};
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyEvent{Key::Back};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> FromWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
        // Only minimising pauses; losing the focus does not. Several changes may each report a
        // resume, so one can arrive without a pause before it.
        case SDL_WINDOWEVENT_MINIMIZED: return PauseEvent{true};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return PauseEvent{false};
        default: return std::nullopt;
    }
}

/// SDL reports touches as mouse events too, so they need no cases of their own.
std::optional<InputEvent> Translate(const SDL_Event& event, float pixelsPerPoint) {
    using enum PointerEvent::Phase;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Down : Up,
                                event.button.x * pixelsPerPoint, event.button.y * pixelsPerPoint};
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is held, so whoever receives it must keep track of
            // `Down` and `Up`.
            return PointerEvent{Move, event.motion.x * pixelsPerPoint, event.motion.y * pixelsPerPoint};
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_KEYDOWN: return FromKey(event.key);
        case SDL_WINDOWEVENT: return FromWindowChange(event.window);
        case SDL_QUIT: return QuitEvent{};
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(const std::string& title, WindowSize size) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    // Lets the click that gives the window the focus count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver may be asked for its name only after a successful start, as there is none before;
    // the order of the two tests ensures that.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToUnseenDriver()) {
        Fail("there is no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    m_window = Open(title, FitDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_window, kMinimumSize.width, kMinimumSize.height);
}

Window::Window(WindowSize size) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(std::string("cannot draw off screen: ") + SDL_GetError());
    // The size is not fitted to a desktop and high DPI is not requested, so the picture does not
    // depend on a screen.
    m_window = Open({}, size, 0);
}

Window::~Window() {
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a high-DPI display this is larger than the window's size in points, which SDL uses for the
// mouse.
WindowSize Window::SizeInPixels() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface only borrows the icon's pixels, and SDL copies them for the window, so neither
    // the surface nor `icon` has to outlive this call. If no surface can be made, the window keeps
    // the icon it has.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(icon.pixels.data()), icon.width, icon.height, 32,
        icon.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(m_window, surface.get());
}

std::vector<InputEvent> Window::TakeEvents() {
    int widthInPoints = 0;
    SDL_GetWindowSize(m_window, &widthInPoints, nullptr);
    // A window 800 points wide with 1600 pixels gives 2, so a click at 150 lands on pixel 300. The
    // lower bound of 1 prevents a division by zero. The factor is measured once and serves all
    // events of this call.
    const float pixelsPerPoint = static_cast<float>(SizeInPixels().width) / std::max(widthInPoints, 1);

    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event, pixelsPerPoint)) events.push_back(std::move(*translated));
    }
    return events;
}

}  // namespace vidovaro::platform
