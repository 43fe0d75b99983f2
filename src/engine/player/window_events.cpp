/*
 * Drains SDL's event queue and translates what it finds into input, quit and redraw calls. pump
 * takes the events in order through handle, then tells the engine the current screen size, so a
 * resize needs no case of its own. Mouse and touch both end as pointers in pixels from the lower
 * left, and the finger table keeps one id per finger from touch to release.
 */
#include "engine/player/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/player/window.h"
#include "engine/render/render_system.h"
#include "engine/touch/input.h"

namespace engine {

namespace {

constexpr std::pair<std::int64_t, std::int64_t> NO_FINGER{-1, -1};

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_KP_PERIOD: return Key::KeypadPeriod;
        // SDL numbers the keypad 1 to 9 and then 0, so 0 cannot join the range below, where
        // SDLK_KP_3 becomes 3.
        case SDLK_KP_0: return keypadKey(0);
        default: break;
    }
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return keypadKey(code - SDLK_KP_1 + 1);
    // Arrow and function keys have codes far above 127 and yield no key.
    return code > 0 && code < 128 ? std::optional(keyOf(static_cast<char>(code))) : std::nullopt;
}

void handleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyFor(event.keysym.sym);
    // Other characters repeat through the text input.
    if (key && (!event.repeat || key == Key::Backspace)) input().feedKey(*key);
}

}  // namespace

void WindowEvents::pump(double patienceInSeconds) {
    // With a null event SDL leaves what it waited for in the queue, where the loop below finds it.
    // The time is cut to whole milliseconds: 0.0333 s waits at most 33.
    if (patienceInSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patienceInSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    Engine::current().setScreen(_window.screen());
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::current().quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) RenderSystem::current().invalidate();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) input().feedMouseLeft();
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouse(event);
        case SDL_MOUSEWHEEL: return input().feedWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTINPUT: return input().feedText(event.text.text);
        default: return;
    }
}

void WindowEvents::handleMouse(const SDL_Event& event) {
    const auto feed = [this](PointerPhase phase, int x, int y) {
        // Half a unit aims at the middle of the pixel, and y is turned round: at 2 pixels per unit
        // and a height of 1600, the mouse at (10, 0) gives (21, 1599).
        const Vector2 fromTop = (Vector2(x, y) + 0.5f) * _window.pixelsPerUnit();
        input().feedPointer(MOUSE_POINTER, phase, {fromTop.x, static_cast<float>(_window.screen().height) - fromTop.y});
    };
    if (event.type == SDL_MOUSEMOTION)
        feed(PointerPhase::Moved, event.motion.x, event.motion.y);
    else if (event.button.button == SDL_BUTTON_LEFT)
        feed(event.button.state == SDL_PRESSED ? PointerPhase::Began : PointerPhase::Ended, event.button.x,
             event.button.y);
}

void WindowEvents::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad's fingers are not on the screen: they move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const std::pair<std::int64_t, std::int64_t> identity{finger.touchId, finger.fingerId};
    auto slot = std::find(_fingers.begin(), _fingers.end(), identity);
    PointerPhase phase = event.type == SDL_FINGERUP ? PointerPhase::Ended : PointerPhase::Moved;
    // A finger without a slot can only enter by touching down; its movement or release alone is
    // dropped.
    if (slot == _fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        phase = PointerPhase::Began;
        // The lowest free slot is reused: when pointer 0 lifts while 1 is down, the next touch
        // becomes 0 and the other keeps 1.
        slot = std::find(_fingers.begin(), _fingers.end(), NO_FINGER);
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    }
    *slot = phase == PointerPhase::Ended ? NO_FINGER : identity;

    const Screen size = _window.screen();
    // SDL gives fractions of the window from the top: (0.25, 0.25) on 1280x800 becomes (320, 600).
    input().feedPointer(static_cast<int>(slot - _fingers.begin()), phase,
                        Vector2(finger.x, 1 - finger.y) * Vector2(size.width, size.height));
}

}  // namespace engine
