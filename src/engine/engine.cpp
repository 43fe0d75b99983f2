/*
 * Runs the program's one engine: it owns the scene roots, the scheduler and the systems, and takes
 * them through each frame in a fixed order. The constructor registers the engine in a global,
 * through which the free functions at the end reach it. Time is read from the clock once a frame,
 * so all code in that frame sees the same values. Changes are numbered by one rising counter and
 * stamped on layers, so a caller can compare revisions to learn whether a layer has changed.
 */
#include "engine/engine.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/platform/class_bridge.h"
#include "engine/platform/clock.h"
#include "engine/platform/console.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/resources.h"

namespace engine {

namespace {

// In seconds. After a stall of 2 seconds, game time moves on by a third of a second only.
constexpr double LONGEST_FRAME = 1.0 / 3;

Engine* currentEngine = nullptr;
// Each thread has its own copy, and only the thread that constructs the engine sets it to true.
thread_local bool threadOwnsEngine = false;

}  // namespace

struct Engine::State {
    struct NamedSystem {
        const std::type_info* type;
        std::unique_ptr<System> system;
    };

    explicit State(Platform given) : platform(std::move(given)), resources(platform.resourceFolders) {}

    // Has to stay ahead of `resources`, which is built from its folders. Destruction runs the
    // other way, so both roots go before the scheduler.
    Platform platform;
    Resources resources;
    Scheduler scheduler;
    std::unique_ptr<SceneObject> root = SceneObject::makeRoot(true);
    std::unique_ptr<SceneObject> dormantRoot = SceneObject::makeRoot(false);
    std::vector<NamedSystem> systems;

    double clockAtFrameStart = 0;
    double time = 0;
    float deltaTime = 0;
    std::int64_t frameCount = 0;

    std::uint64_t changes = 0;
    std::array<std::uint64_t, LAYER_COUNT> lastChange{};
    bool quitRequested = false;
};

Engine::Engine(Platform platform) {
    if (currentEngine) throw core::InvalidOperationError("There is an engine already");
    // Only the parts that the caller left empty get the system's own version.
    if (!platform.clock) platform.clock = std::make_shared<SystemClock>();
    if (!platform.urlOpener) platform.urlOpener = std::make_shared<SystemUrlOpener>();
    if (!platform.classBridge) platform.classBridge = std::make_shared<ClassBridge>();
    if (!platform.analyticsSdk) platform.analyticsSdk = std::make_shared<AnalyticsSdk>();
    _state = std::make_unique<State>(std::move(platform));
    // The first frame measures its elapsed time from here.
    _state->clockAtFrameStart = _state->platform.clock->seconds();
    // Registered last, so that a constructor that throws leaves no pointer to a half-built engine.
    currentEngine = this;
    threadOwnsEngine = true;
}

Engine::~Engine() {
    // The systems shut down while the scene and the scheduler still stand. The engine stays
    // registered until the end, so destructors can still reach it.
    runSystems(&System::onShutdown);
    _state->scheduler.shutDown(*_state->root, *_state->dormantRoot);
    while (!_state->systems.empty()) {
        // Newest first, so a system outlives those added after it. Its entry is popped before
        // `last` goes out of scope, so findSystem no longer meets it while its destructor runs.
        const std::unique_ptr<System> last = std::move(_state->systems.back().system);
        _state->systems.pop_back();
    }
    currentEngine = nullptr;
    threadOwnsEngine = false;
}

Engine& Engine::current() {
    if (!currentEngine) throw core::InvalidOperationError("There is no engine");
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

bool Engine::isMainThread() {
    return threadOwnsEngine;
}

const Platform& Engine::platform() const {
    return _state->platform;
}

const Resources& Engine::resources() const {
    return _state->resources;
}

void Engine::setScreen(const Screen& screen) {
    // An equal screen leaves the revisions alone, so nothing appears changed.
    if (screen == _state->platform.screen) return;
    _state->platform.screen = screen;
    // The counter rises once, and all layers get that same new number.
    _state->lastChange.fill(++_state->changes);
}

SceneObject& Engine::root() {
    return *_state->root;
}

SceneObject& Engine::dormantRoot() {
    return *_state->dormantRoot;
}

Scheduler& Engine::scheduler() {
    return _state->scheduler;
}

System* Engine::findSystem(const std::type_info& type) const {
    // One program has one record per type, and comparing addresses spares comparing names.
    for (const auto& named : _state->systems)
        if (named.type == &type) return named.system.get();
    return nullptr;
}

// Takes ownership of `system`. A type added twice is not refused, but findSystem would return the
// first one only.
System& Engine::addSystem(const std::type_info& type, System* system) {
    _state->systems.push_back({&type, std::unique_ptr<System>(system)});
    return *system;
}

void Engine::runSystems(void (System::*step)()) {
    // By index: a system may bring another into being.
    for (size_t i = 0; i < _state->systems.size(); ++i) console::guarded([&] { (*_state->systems[i].system.*step)(); });
}

void Engine::runFrame() {
    const double now = _state->platform.clock->seconds();
    const double elapsed = std::min(now - _state->clockAtFrameStart, LONGEST_FRAME);
    // Keeps the real clock, not the shortened step, so time cut from a long frame is dropped and
    // not made up later.
    _state->clockAtFrameStart = now;
    _state->time += elapsed;
    _state->deltaTime = static_cast<float>(elapsed);
    ++_state->frameCount;

    Scheduler& scheduler = _state->scheduler;
    runSystems(&System::onInput);
    scheduler.runFirstFrames();
    scheduler.runFrameCallbacks();
    scheduler.resumeRoutines(Wait::Until::Time);
    runSystems(&System::onTweens);
    // What woke during this frame gets to set itself up before it is first drawn.
    scheduler.runFirstFrames();
    runSystems(&System::onLayout);
    scheduler.runAfterLayoutCallbacks();
    // A second layout, so that what the callbacks just changed is in place before drawing.
    runSystems(&System::onLayout);
    runSystems(&System::onDraw);
    scheduler.resumeRoutines(Wait::Until::EndOfFrame);
    // Last of all, after drawing and the end-of-frame routines.
    scheduler.runDestruction();
}

double Engine::time() const {
    return _state->time;
}

float Engine::deltaTime() const {
    return _state->deltaTime;
}

std::int64_t Engine::frameCount() const {
    return _state->frameCount;
}

void Engine::markChanged(Layer layer) {
    // at() throws for a layer out of range, before anything is stamped.
    _state->lastChange.at(layer) = ++_state->changes;
}

std::uint64_t Engine::revision(LayerMask layers) const {
    // 0 means that none of these layers has changed, since the first change is numbered 1. With
    // stamps 5 and 7 on two chosen layers the result is 7.
    std::uint64_t latest = 0;
    for (Layer layer = 0; layer < LAYER_COUNT; ++layer)
        if (layers & maskOf(layer)) latest = std::max(latest, _state->lastChange[layer]);
    return latest;
}

void Engine::quit() {
    // Only sets a flag, so a frame under way still runs to its end.
    _state->quitRequested = true;
}

bool Engine::quitRequested() const {
    return _state->quitRequested;
}

const Platform& platform() {
    return Engine::current().platform();
}

const Screen& screen() {
    return platform().screen;
}

const Resources& resources() {
    return Engine::current().resources();
}

double gameTime() {
    return Engine::current().time();
}

float deltaTime() {
    return Engine::current().deltaTime();
}

}  // namespace engine
