#pragma once

#include <functional>
#include <memory>

#include "core/event.h"
#include "engine/scene/template.h"

namespace Murvane::Engine::Core::pool {

/// Hands scene objects out again after their release, oldest release first, instead of destroying them.
/// The objects belong to the owner; copies of a pool are the same pool.
class SceneObjectPool {
public:
    using Factory = std::function<engine::SceneObject&()>;

    SceneObjectPool(Factory factory, engine::Transform& owner);

    static SceneObjectPool fromTemplate(const engine::Template<>& source, engine::Transform& owner);
    /// Deactivates `object`, which must have come from a template, and pools copies of it.
    static SceneObjectPool fromSceneObject(engine::SceneObject& object, engine::Transform& owner);

    /// An active object beneath the owner.
    engine::SceneObject& getInstance();
    /// Deactivates the object. Throws unless it is in use from this pool.
    void release(engine::SceneObject& object);
    /// Raises no `released`.
    void releaseAll();

private:
    friend class PoolElement;
    struct State;

    explicit SceneObjectPool(std::shared_ptr<State> state) : _state(std::move(state)) {}

    engine::SceneObject& makeInstance();

    std::shared_ptr<State> _state;
};

/// Carried by every pooled object, which can thus be given back without knowing its pool.
class PoolElement final : public engine::Component {
public:
    core::Event<> released;

    void setup(const SceneObjectPool& owner) { _owner = owner._state; }
    /// Throws NullReferenceError when the pool has gone.
    void release();
    void dispatchOnReleased() const { released.raise(); }

private:
    std::weak_ptr<SceneObjectPool::State> _owner;
};

/// A pool that deals in the component T of its objects.
template <class T>
class ComponentPool {
public:
    ComponentPool(std::function<T&()> factory, engine::Transform& owner)
        : _sceneObjectPool([make = std::move(factory)]() -> engine::SceneObject& { return make().object(); }, owner) {}

    static ComponentPool fromTemplate(const engine::Template<T>& source, engine::Transform& owner) {
        return {[source]() -> T& { return source.instantiate(); }, owner};
    }

    /// Null when the pooled object has lost its T.
    T* getInstance() { return _sceneObjectPool.getInstance().template find<T>(); }
    void release(T& component) { _sceneObjectPool.release(component.object()); }
    void releaseAll() { _sceneObjectPool.releaseAll(); }

private:
    SceneObjectPool _sceneObjectPool;
};

}  // namespace Murvane::Engine::Core::pool
