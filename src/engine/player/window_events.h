#pragma once

#include <cstdint>
#include <utility>
#include <vector>

union SDL_Event;

namespace engine {

class Window;

/// Hands what happens to the window on to the current engine. Closing it, SIGINT and SIGTERM all make the engine quit.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : _window(window) {}

    /// Takes all that is there, after waiting up to that long for the first.
    void pump(double patienceInSeconds);

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);

    const Window& _window;
    /// By pointer id: the device and its own number for the finger.
    std::vector<std::pair<std::int64_t, std::int64_t>> _fingers;
};

}  // namespace engine
