#include "engine/player/player.h"

#include <chrono>
#include <thread>

#include "engine/platform/clock.h"
#include "engine/player/options.h"
#include "engine/player/window.h"
#include "engine/player/window_events.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/touch/input.h"

namespace engine {

namespace {

/// Seconds between frames while nothing moves: timers and downloads still need them.
constexpr double IDLE_FRAME = 1.0 / 30;

/// Of a refresh. The wait for it only matters where presenting does not wait, and must not cost a frame where it does.
constexpr double SHORTEST_FRAME = 0.95;

void runFrames(Engine& engine, const Window& window) {
    const Clock& clock = *engine.platform().clock;
    WindowEvents events(window);
    events.pump(0);
    while (!engine.quitRequested()) {
        const double start = clock.seconds();
        engine.runFrame();

        const double earliest = start + window.secondsPerRefresh() * SHORTEST_FRAME;
        std::this_thread::sleep_for(std::chrono::duration<double>(earliest - clock.seconds()));
        const bool idle = !RenderSystem::current().lastFrame().drawn && !input().hasPending();
        events.pump(idle ? start + IDLE_FRAME - clock.seconds() : 0);
    }
}

void playInWindow(const Application& application, const PlayerOptions& options) {
    auto surface = std::make_unique<Window>(application.title, options);
    const Window& window = *surface;
    Platform platform = makePlatform(options, dataFolderOf(application));
    platform.screen = window.screen();

    Engine engine(std::move(platform));
    RenderSystem::current().attach(std::move(surface));
    build([&] { application.scene(engine.root()); });
    runFrames(engine, window);
}

}  // namespace

int play(const Application& application, int argc, const char* const* argv) {
    return runWithOptions({application.name, application.title}, argc, argv,
                          [&](const PlayerOptions& options) { playInWindow(application, options); });
}

}  // namespace engine
