/*
 * Leads components through their life: creation, enabling, first frame, frame callbacks, routines
 * and destruction. refresh() is the hub, comparing what a component should be with what it was
 * last told and making the callbacks that close the gap. It also fills the queues that the frame
 * functions work through. Destruction is only queued by destroyLater; runDestruction later retires
 * the components, empties the handles and then frees the memory.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Thirty sixtieths of a second must count as half a second, however they were added up.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

void Scheduler::refresh(Component& component) {
    auto& state = component._lifeCycle;
    // Asked again after onCreated, which may itself have deactivated or destroyed the component.
    const auto isActive = [&] { return !state.destroyed && state.object->activeInHierarchy(); };

    if (!state.created && isActive()) {
        if (_recipeDepth > 0) {
            // May enter the same component twice if it is refreshed again during the recipe;
            // build() skips those already created.
            _waitingForRecipe.emplace_back(component);
            return;
        }
        // Set before the callback, so that a nested refresh() does not create it again. `running`
        // below follows the same rule.
        state.created = true;
        console::guarded([&] { component.onCreated(); });
    }

    const bool shouldRun = state.created && state.enabled && isActive();
    if (shouldRun == state.running) return;
    state.running = shouldRun;
    if (!shouldRun) return console::guarded([&] { component.onDisabled(); });

    // Switching off and on before the first frame queues it twice, which runFirstFrames() sorts
    // out by `started`. For _inFrame, `listed` prevents a second entry.
    if (!state.started) _waitingForFirstFrame.emplace_back(component);
    if (!state.listed && (state.wantsFrames || state.wantsAfterLayout)) {
        state.listed = true;
        _inFrame.emplace_back(component);
    }
    console::guarded([&] { component.onEnabled(); });
}

void Scheduler::build(const std::function<void()>& recipe) {
    ++_recipeDepth;
    try {
        recipe();
    } catch (...) {
        // Only the outermost recipe empties the list, so an inner one that throws leaves it to the
        // recipe around it.
        if (--_recipeDepth == 0) _waitingForRecipe.clear();
        throw;
    }
    if (--_recipeDepth > 0) return;
    // The list is taken away first, because onCreated may run a recipe of its own that fills it
    // anew.
    for (const auto& component : std::exchange(_waitingForRecipe, {}))
        if (component && !component->_lifeCycle.created) wakeWithAncestors(component->object());
}

void Scheduler::wakeWithAncestors(SceneObject& object) {
    // Climbs to the root before waking anything, so a component's onCreated finds the active
    // components above it already created, whatever order the recipe added them in.
    if (object._parent) wakeWithAncestors(*object._parent);
    for (size_t i = 0; i < object._components.size(); ++i)
        if (!object._components[i]->_lifeCycle.created) refresh(*object._components[i]);
}

void Scheduler::runFirstFrames() {
    // Repeats because onFirstFrame may bring in more components, which then have their first frame
    // in this same call.
    while (!_waitingForFirstFrame.empty()) {
        for (const auto& component : std::exchange(_waitingForFirstFrame, {})) {
            // One that is not running is dropped from the queue, and refresh() enters it again
            // when it next runs, as `started` is still false.
            if (!component || !component->_lifeCycle.running || component->_lifeCycle.started) continue;
            component->_lifeCycle.started = true;
            console::guarded([&] { component->onFirstFrame(); });
        }
    }
}

void Scheduler::runFrameCallbacks() {
    std::erase_if(_inFrame, [](const Handle<Component>& component) {
        if (!component) return true;
        auto& state = component->_lifeCycle;
        // Clearing `listed` along with the entry lets refresh() enter the component again later.
        state.listed = state.running && (state.wantsFrames || state.wantsAfterLayout);
        return !state.listed;
    });

    // By index and with a fixed count, because onFrame may enable components and so append to the
    // list.
    for (size_t i = 0, count = _inFrame.size(); i < count; ++i) {
        Component& component = *_inFrame[i];
        const auto& state = component._lifeCycle;
        if (state.running && state.started && state.wantsFrames) console::guarded([&] { component.onFrame(); });
    }
}

// Entries are used without testing the handles, so this relies on runFrameCallbacks() having
// pruned the list and on no destruction in between.
void Scheduler::runAfterLayoutCallbacks() {
    for (size_t i = 0, count = _inFrame.size(); i < count; ++i) {
        Component& component = *_inFrame[i];
        const auto& state = component._lifeCycle;
        if (state.running && state.started && state.wantsAfterLayout)
            console::guarded([&] { component.onAfterLayout(); });
    }
}

bool Scheduler::RunningRoutine::isOver() const {
    // Raising the owner's generation ends all its earlier routines at once, while those started
    // afterwards carry the new number and go on.
    return finished || !owner || owner->_lifeCycle.routineGeneration != generation;
}

void Scheduler::startRoutine(Component& owner, Routine routine) {
    if (owner._lifeCycle.destroyed || !owner.object().activeInHierarchy())
        return console::error("Cannot start a routine on the inactive " + owner.ToString());
    _routines.push_back({std::move(routine), owner, owner._lifeCycle.routineGeneration});
    // The first step runs inside this call, up to the first co_await.
    step(_routines.back());
}

void Scheduler::step(RunningRoutine& running) {
    const Wait* wait = nullptr;
    // `wait` stays null both when the routine ends and when it throws, so either way it counts as
    // finished.
    console::guarded([&] { wait = running.routine.step(); });
    running.finished = !wait;
    if (!wait) return;

    const Engine& engine = Engine::current();
    running.until = wait->until;
    // Waiting half a second from time 10 sets 10.499999, so a clock that adds up to a hair under
    // 10.5 still counts.
    running.notBefore = engine.time() + wait->seconds - TIME_TOLERANCE;
    running.suspendedInFrame = engine.frameCount();
}

void Scheduler::resumeRoutines(Wait::Until moment) {
    const Engine& engine = Engine::current();
    // The count is fixed beforehand, so routines appended during the loop are not stepped a second
    // time.
    auto running = _routines.begin();
    // Those started on the way have had their step.
    for (size_t left = _routines.size(); left > 0; --left, ++running) {
        if (running->until != moment || running->isOver()) continue;
        // The frame check keeps a wait of zero seconds from resuming in the frame in which it
        // began.
        const bool timeHasCome = running->suspendedInFrame < engine.frameCount() && running->notBefore <= engine.time();
        if (moment == Wait::Until::EndOfFrame || timeHasCome) step(*running);
    }
}

void Scheduler::dropFinishedRoutines() {
    _routines.remove_if([](const RunningRoutine& running) { return running.isOver(); });
}

void Scheduler::destroyLater(Component& component) {
    _doomedComponents.emplace_back(component);
}

void Scheduler::destroyLater(SceneObject& object) {
    if (!object._parent) throw core::ArgumentError("The scene's root cannot be destroyed");
    _doomedObjects.emplace_back(object);
}

void Scheduler::runDestruction() {
    dropFinishedRoutines();
    // Callbacks may doom more objects, so this repeats until both queues are empty. Something
    // queued twice is skipped the second time, its handle being empty by then.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {}))
            if (component) destroyNow(*component);
        for (const auto& object : std::exchange(_doomedObjects, {}))
            if (object) destroyNow(*object);
    }
}

void Scheduler::retire(Component& component) {
    auto& state = component._lifeCycle;
    // Setting the flag first makes refresh() see the component as inactive, so onDisabled comes
    // before onDestroyed. One that was never created hears neither.
    if (std::exchange(state.destroyed, true)) return;
    component.stopAllRoutines();
    refresh(component);
    if (state.created) console::guarded([&] { component.onDestroyed(); });
}

void Scheduler::retireSubtree(SceneObject& object) {
    // Makes the whole subtree inactive, so all its running components hear onDisabled before the
    // first onDestroyed.
    object._dying = true;
    object.refreshActivity();
    // The list is made beforehand, and a callback may move an object out of the subtree;
    // components that have left it are spared.
    for (Component* component : object.findAllInChildren<Component>())
        if (component->object().isWithin(object)) retire(*component);
    dropFinishedRoutines();
}

// Ends the component's life but not yet its memory: lent ones are kept until shutDown(), the
// others go when _released is cleared.
void Scheduler::release(std::unique_ptr<Component> component) {
    component->endLife();
    component->_lifeCycle.destroyed = true;
    component->_lifeCycle.object = nullptr;
    (component->_lifeCycle.lent ? _keptForBorrowers : _released).push_back(std::move(component));
}

void Scheduler::releaseSubtree(SceneObject& object) {
    object.endLife();
    for (auto& component : std::exchange(object._components, {})) release(std::move(component));
    for (const auto& child : object._children) releaseSubtree(*child);
}

void Scheduler::destroyNow(Component& component) {
    retire(component);
    // Routine frames may refer to their owner, so they go while it still exists.
    dropFinishedRoutines();

    auto& components = component.object()._components;
    // Searched for only now, since callbacks in retire() may have changed the list.
    const auto place =
        std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
    release(std::move(*place));
    components.erase(place);
    _released.clear();
}

void Scheduler::destroyNow(SceneObject& object) {
    retireSubtree(object);

    // Every handle into the subtree is empty before the first destructor runs.
    SceneObject& parent = *object._parent;
    // The objects themselves last until this leaves the scope, after their components are freed
    // and the parent has been notified.
    const std::unique_ptr<SceneObject> detached = object.detach();
    releaseSubtree(*detached);
    _released.clear();
    parent.notify(&Component::onChildrenChanged);
}

void Scheduler::shutDown(SceneObject& root, SceneObject& dormantRoot) {
    retireSubtree(root);
    releaseSubtree(root);
    // Components beneath this root are released without being retired, so they get no onDisabled
    // or onDestroyed here.
    releaseSubtree(dormantRoot);
    _routines.clear();
    _released.clear();
    _keptForBorrowers.clear();
    root._children.clear();
    dormantRoot._children.clear();
}

}  // namespace engine
