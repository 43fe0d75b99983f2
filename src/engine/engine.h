#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "engine/platform/platform.h"
#include "engine/scene/layer.h"

namespace engine {

class Resources;
class SceneObject;
class Scheduler;

/// A part of the engine with state of its own (tweens, touch, the renderer, ...), and its share of each frame.
/// It is made on first use by `Engine::system`; within one step of the frame, systems run in the order they were made.
class System {
public:
    virtual ~System() = default;

    virtual void onInput() {}
    virtual void onTweens() {}
    /// Comes twice, around the components' `onAfterLayout`.
    virtual void onLayout() {}
    virtual void onDraw() {}
    /// The engine is about to go; the scene is still whole. Systems are destroyed after the scene, last made first.
    virtual void onShutdown() {}
};

/// Owns the scene and runs its frames. There is one at a time, and it belongs to the thread that made it.
class Engine {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws InvalidOperationError when no engine exists.
    static Engine& current();
    static bool exists();
    /// Whether an engine exists and belongs to the calling thread. Safe from any thread.
    static bool isMainThread();

    const Platform& platform() const;
    const Resources& resources() const;
    void setScreen(const Screen& screen);

    /// What the top-level objects of the scene are added to.
    SceneObject& root();
    /// Never active: the home of the templates' dormant instances.
    SceneObject& dormantRoot();
    Scheduler& scheduler();

    /// The system of that type. It is constructed from the engine, or from nothing.
    template <class T>
    T& system() {
        if (System* made = findSystem(typeid(T))) return static_cast<T&>(*made);
        if constexpr (std::is_constructible_v<T, Engine&>)
            return static_cast<T&>(addSystem(typeid(T), new T(*this)));
        else
            return static_cast<T&>(addSystem(typeid(T), new T()));
    }

    /// Input; first frames; `onFrame`; routines; tweens; layout; `onAfterLayout`; layout; drawing; end-of-frame
    /// routines; destruction. An exception that leaves any of them goes to the console, and the frame goes on.
    void runFrame();

    /// Game seconds from the engine's start to the start of this frame. A stall counts as a third of a second at most.
    double time() const;
    float deltaTime() const;
    std::int64_t frameCount() const;

    /// Tells that something on the layer looks different now. Transforms, activation and the hierarchy do so by
    /// themselves; whatever draws must do so when its own state changes.
    void markChanged(Layer layer);
    /// A number that grows whenever one of the layers is marked as changed.
    std::uint64_t revision(LayerMask layers) const;

    /// Asks the player to stop after this frame.
    void quit();
    bool quitRequested() const;

private:
    System* findSystem(const std::type_info& type) const;
    /// Takes ownership of `system`.
    System& addSystem(const std::type_info& type, System* system);
    void runSystems(void (System::*step)());

    struct State;
    std::unique_ptr<State> _state;
};

// Shorthands for the current engine.
const Platform& platform();
const Screen& screen();
const Resources& resources();
double gameTime();
float deltaTime();

}  // namespace engine
