/*
 * Keeps two lists of handles in a shared state: objects waiting to be handed out and objects in
 * use. getInstance moves an object from the first to the second, or has the factory make one, and
 * the release methods move it back. Each object's PoolElement refers weakly to that state, so it
 * can find its pool without keeping it alive.
 */
#include "infrastructure/engine_utils/scene_object_pool.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "engine/scene/transform.h"

namespace Murvane::Engine::Core::pool {

using engine::Handle;
using engine::SceneObject;

struct SceneObjectPool::State {
    Factory factory;
    Handle<SceneObject> owner;
    std::deque<Handle<SceneObject>> availableInstances;
    std::vector<Handle<SceneObject>> usedInstances;
};

SceneObjectPool::SceneObjectPool(Factory factory, engine::Transform& owner)
    : _state(std::make_shared<State>(State{std::move(factory), owner.object()})) {}

SceneObjectPool SceneObjectPool::fromTemplate(const engine::Template<>& source, engine::Transform& owner) {
    return {[source]() -> SceneObject& { return source.instantiate(); }, owner};
}

SceneObjectPool SceneObjectPool::fromSceneObject(SceneObject& object, engine::Transform& owner) {
    object.setActive(false);
    return fromTemplate(engine::Template<>::of(object), owner);
}

SceneObject& SceneObjectPool::getInstance() {
    auto& available = _state->availableInstances;
    // The loop's step removes each handle after it is read, the live one included, so the object
    // handed out also leaves the queue.
    Handle<SceneObject> instance;
    // An object may have been destroyed while it waited.
    for (; !instance && !available.empty(); available.pop_front()) instance = available.front();
    if (!instance) instance = makeInstance();

    _state->usedInstances.push_back(instance);
    instance->setActive(true);
    return *instance;
}

SceneObject& SceneObjectPool::makeInstance() {
    SceneObject& instance = _state->factory();
    // An object that already carries a PoolElement keeps it and is only tied to this pool, so it
    // never gets a second one here.
    auto* element = instance.find<PoolElement>();
    (element ? *element : instance.add<PoolElement>()).setup(*this);
    instance.setParent(*_state->owner, engine::Keep::WorldPlacement);
    return instance;
}

void SceneObjectPool::release(SceneObject& object) {
    auto& used = _state->usedInstances;
    const auto entry = std::find_if(used.begin(), used.end(), [&](const auto& held) { return held.get() == &object; });
    if (entry == used.end())
        throw core::Error("Cannot release scene object not owned by the pool : " + object.ToString());

    // The object is back in the queue before its event is raised, so a listener that calls
    // getInstance may already receive it.
    used.erase(entry);
    object.setActive(false);
    _state->availableInstances.emplace_back(object);
    object.get<PoolElement>().dispatchOnReleased();
}

void SceneObjectPool::releaseAll() {
    // Takes the whole list away first, so the loop walks its own copy even if a deactivation
    // changes the pool's list.
    for (const Handle<SceneObject>& instance : std::exchange(_state->usedInstances, {})) {
        if (!instance) continue;
        instance->setActive(false);
        _state->availableInstances.push_back(instance);
    }
}

void PoolElement::release() {
    // The locked pointer keeps the state alive until the release is over, even if the last pool
    // goes meanwhile.
    auto owner = _owner.lock();
    core::required(owner, "The element's pool");
    SceneObjectPool(std::move(owner)).release(object());
}

}  // namespace Murvane::Engine::Core::pool
