/*
 * Opens the SDL window with its OpenGL ES context and answers questions about its size, density
 * and refresh. Video starts SDL before the window exists and stops it after the window is gone.
 * Sizes and refresh rate are asked of SDL on each call, so they follow a resized or moved window,
 * while the density is settled once in the constructor.
 */
#include "engine/player/window.h"

#include <SDL.h>

#include <algorithm>

#include "core/errors.h"
#include "engine/player/options.h"

namespace engine {

namespace {

constexpr const char* NO_OPENGL = "There is no OpenGL ES 3";

// Adds SDL's last error, so it has to run before another SDL call can replace that text.
[[noreturn]] void fail(const std::string& what) {
    throw core::InvalidOperationError(what + " (" + SDL_GetError() + ")");
}

SDL_Window* createWindow(const std::string& title, const PlayerOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect area{0, 0, options.size.width, options.size.height};
    if (options.fullscreen) {
        // At its final size from the start, since the scene chooses its layout by the first size it sees.
        SDL_GetDisplayBounds(0, &area);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
    if (!window) fail(NO_OPENGL);
    return window;
}

/// Projectors and virtual displays tell nothing, or nonsense.
float densityOf(SDL_Window* window) {
    // A failed query leaves 0, which is out of range and falls back to the default density.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
    return dpi >= 20 && dpi <= 700 ? dpi : Screen().dpi;
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL ends up on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise a touch would arrive a second time as a mouse event, beside the finger event that
    // WindowEvents handles.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("There is no display");
}

Window::Video::~Video() {
    SDL_Quit();
}

// Members are built in the order _video, _window, _context and destroyed in reverse, so the
// context goes before its window and SDL_Quit comes last.
Window::Window(const std::string& title, const PlayerOptions& options)
    : _window(createWindow(title, options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) fail(NO_OPENGL);
    _dpi = options.dpi.value_or(densityOf(_window.get()));
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
}

Screen Window::screen() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {std::max(1, width), std::max(1, height), _dpi};
}

float Window::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A drawable 2560 pixels wide in a window of 1280 units gives 2.
    return static_cast<float>(screen().width) / static_cast<float>(std::max(1, width));
}

double Window::secondsPerRefresh() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // SDL reports 0 for an unknown rate, which then counts as 60 Hz.
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

void Window::present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace engine
