/*
 * Plays a visitor's session against the whole application and times it. The constructor brings up
 * the server and then the application, `startUp` follows the splash screen until nothing more is
 * drawn, and the other methods tap, type, drag and wait through the driver. They close with
 * `endStep`, which reads the driver's statistics and remembers the worst frame together with the
 * step it came in. Times in seconds are real time from one shared clock, whereas the fixed wait is
 * recognised by the engine's game time.
 */
#include "visit.h"

#include <chrono>
#include <thread>

#include "engine/platform/clock.h"
#include "engine/player/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "recipes/scene.h"

namespace benchmarks {

namespace {

constexpr double FRAME = 1.0 / 60;
/// The seconds that the application lets pass before it starts to load.
constexpr double FIXED_WAIT = 0.5;
/// Frames without drawing after which the start-up is at rest.
constexpr int FRAMES_AT_REST = 60;

// The clock is static, so that all readings share one origin and can be subtracted from each
// other.
double now() {
    static const engine::SystemClock clock;
    return clock.seconds();
}

}  // namespace

// The members are initialised in the order of their declaration, and this depends on it:
// `settings` asks the server to write its resources, so the server must exist before the driver.
// The launch is stamped between the two, so its time includes writing the resources and making the
// application.
Visit::Visit(const std::string& folder, const std::string& content)
    : _server(0, content), _launchedAt(now()), _app(kav::recipes::buildScene, settings(folder)) {}

// Besides returning settings, this writes the resource folder that they name, so it has to run
// before the driver is made. The lambda holds its own copy of `folder` and does not depend on the
// argument's lifetime.
engine::DriverSettings Visit::settings(const std::string& folder) const {
    _server.writeResources(folder + "/resources");
    return {
        .options = {.resourceFolders = {folder + "/resources"}},
        .dataFolder = folder + "/data",
        .drawing = engine::Drawing::EveryChange,
        .patience = 120,
        .adjustPlatform = [folder](engine::Platform& platform) { platform.workingFolder = folder; },
        .loaderThreads = engine::Window::LOADER_THREADS,
    };
}

StartUp Visit::startUp() {
    // This reference is for the first wait only. The second one waits for the object to go, and so
    // looks it up by name each time.
    const auto& backdrop = core::required(_app.findObject("splash screen"), "The splash screen").get<engine::Image>();
    double frameStart = now();
    double waitEnd = frameStart;
    const auto atDisplayPace = [&] {
        // Sleeps for what is left of the frame. After a frame that took longer the duration is
        // negative and the sleep returns at once; the next frame counts from the actual time, so
        // lost time is not caught up.
        std::this_thread::sleep_for(std::chrono::duration<double>(frameStart + FRAME - now()));
        frameStart = now();
    };
    _app.waitUntil("the splash screen to fade", [&] {
        atDisplayPace();
        // Moves along with the frames until game time reaches the fixed wait, and so ends at the
        // start of the last frame before that. `fromFixedWait` is counted from there.
        if (engine::gameTime() < FIXED_WAIT) waitEnd = frameStart;
        return backdrop.color().a < 1;
    });
    // Both times are taken as the fade begins; the longest frame is filled in below, once the
    // start-up has come to rest.
    StartUp startUp{now() - _launchedAt, now() - waitEnd, 0};

    int framesAtRest = 0;
    _app.waitUntil("the start-up to come to rest", [&] {
        atDisplayPace();
        const bool rests = !_app.findObject("splash screen") && !engine::RenderSystem::current().lastFrame().drawn;
        // The frames must rest in a row: one that draws, or a splash screen still there, starts
        // the count again. At this pace 60 of them take about a second.
        framesAtRest = rests ? framesAtRest + 1 : 0;
        return framesAtRest == FRAMES_AT_REST;
    });
    // From the first frame, which the driver ran when it was made.
    startUp.worstMs = _app.stats().worstMs;
    // The statistics were read directly and not through `endStep`, which keeps the start-up's
    // frames out of `_worstMs`.
    return startUp;
}

engine::DriverStatistics Visit::turnGlobe() {
    _app.drag({560, 440}, {800, 460}, 2);
    _app.drag({800, 460}, {560, 440}, 2);
    return endStep("turning");
}

void Visit::showSitesAndFibre() {
    for (const char* control : {"FILTERS button", "offices checkbox", "teleports checkbox", "connections checkbox"})
        _app.tapObject(control);
    _app.tapObject("close button");
    _app.wait(1);
    endStep("the filters");
}

void Visit::showFiveFootprints() {
    _app.tapText("K A V - 7");
    _app.waitText("Europe Ku-band");
    endStep("selecting a satellite");
    for (const char* footprint : {"Global C", "Europe Ku", "Gulf Ka", "East Africa Ku", "Africa C"}) {
        _app.tapText(footprint + std::string("-band"));
        _app.wait(1.5);
    }
    _app.waitText("AFRICA");
    endStep("ticking footprints");
}

void Visit::readAboutSatellite() {
    _app.tapObject("more information button");
    _app.wait(3);
    _app.key(engine::Key::Escape);
    _app.wait(1);
    endStep("a satellite's details");
}

// Fifteen notches one way and fifteen back, with 0.15 s after each, make about 4.5 s of waiting.
void Visit::zoomInAndOut() {
    for (const float steps : {1.f, -1.f})
        for (int notch = 0; notch < 15; ++notch) {
            _app.wheel(steps);
            _app.wait(0.15);
        }
    endStep("zooming");
}

void Visit::searchPlace() {
    _app.tapObject("SEARCH button");
    _app.tapObject("search field");
    _app.type("Madrid");
    _app.tapText("Madrid, Spain");
    _app.wait(3);
    _app.key(engine::Key::Escape);
    _app.wait(1);
    endStep("the search");
}

void Visit::searchLink() {
    _app.tapObject("LINK button");
    _app.tapObject("source field");
    _app.type("Lisbon");
    _app.waitText("Lisbon, Portugal");
    _app.tapObject("destination field");
    _app.type("Nairobi");
    _app.waitText("Nairobi, Kenya");
    _app.tapObject("link search button");
    _app.waitObject("orbital link");
    _app.wait(3);
    endStep("the link search");
}

void Visit::selectSatellite(const std::string& satellite, const std::string& footprint) {
    _app.tapText(satellite);
    _app.waitText(footprint);
    endStep("selecting a satellite");
}

double Visit::showFootprint(const std::string& title, const std::string& name) {
    // Stamped before the tap, so that the time taken by the tap itself counts too.
    const double tickedAt = now();
    _app.tapText(title);
    _app.waitUntil(name, [&] {
        // The parent object is required, but the footprint's own may still be missing. Until it
        // exists and its renderer is enabled, the footprint does not count as shown.
        const engine::SceneObject* view =
            core::required(_app.findObject("footprints"), "The footprints").findDescendant(name);
        return view && view->get<engine::MeshRenderer>().enabled();
    });
    const double seconds = now() - tickedAt;
    endStep("a large footprint");
    return seconds;
}

engine::DriverStatistics Visit::endStep(const std::string& name) {
    const engine::DriverStatistics statistics = _app.stats();
    // Only a strictly longer frame replaces the worst, so of equals the earlier step keeps its
    // name. After steps with 20, 35 and 30 ms, the second one is remembered.
    if (statistics.worstMs > _worstMs) {
        _worstMs = statistics.worstMs;
        _worstStep = name;
    }
    return statistics;
}

}  // namespace benchmarks
