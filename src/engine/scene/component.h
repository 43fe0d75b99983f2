#pragma once

#include <memory>
#include <string>

#include "core/handle.h"

namespace engine {

using core::Handle;

class RectTransform;
class Routine;
class SceneObject;
class Transform;

/// Behaviour attached to a scene object, which owns it. Made by `SceneObject::add`; main thread only.
/// The constructor only stores values: the object is not known yet.
class Component : public core::Tracked {
public:
    virtual ~Component() = default;

    SceneObject& object() const;
    Transform& transform() const;
    /// Throws unless the object has a rectangle.
    RectTransform& rect() const;

    bool enabled() const { return _lifeCycle.enabled; }
    void setEnabled(bool enabled);
    /// True between `onEnabled` and `onDisabled`.
    bool isActiveAndEnabled() const { return _lifeCycle.running; }

    /// Takes the routine's first step now. It ends early when the object is deactivated or the component destroyed,
    /// but not when the component is disabled. On an inactive object it is refused, with an error in the console.
    void startRoutine(Routine routine);
    void stopAllRoutines() { ++_lifeCycle.routineGeneration; }

    /// "object name (type name)"
    virtual std::string ToString() const;

    /// A class with something to tell a higher layer hides this with a public `describe` of its own.
    /// `SceneObject::add`, the last to know the concrete class, then calls the `introduceClass` declared beside that
    /// one's parameter type.
    static void describe() {}

protected:
    /// Once, the first time the object is active in the hierarchy, after the recipe that made it has finished.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    /// Once, while enabled, before the first `onFrame` and `onAfterLayout`.
    virtual void onFirstFrame() {}
    /// At the end of the frame in which destruction was asked; only if `onCreated` has run.
    virtual void onDestroyed() {}

    /// While enabled: the size or pivot of the object's rectangle has changed.
    virtual void onRectChanged() {}
    /// While enabled: a direct child has come, gone, changed places or size, or been switched on or off.
    virtual void onChildrenChanged() {}

    /// Tells the engine that what this component draws looks different now.
    void markChanged() const;

private:
    friend class RectTransform;
    friend class SceneObject;
    friend class Scheduler;
    friend void lendForGood(Component& component);

    // A component that does not override these is called once, and then left out of the frame.
    virtual void onFrame() { _lifeCycle.wantsFrames = false; }
    virtual void onAfterLayout() { _lifeCycle.wantsAfterLayout = false; }

    // One member, so that its names do not meet those of a subclass's values.
    struct {
        SceneObject* object = nullptr;
        unsigned routineGeneration = 0;
        bool enabled = true;
        bool created = false;
        bool running = false;
        bool started = false;
        bool destroyed = false;
        bool listed = false;
        bool lent = false;
        bool wantsFrames = true;
        bool wantsAfterLayout = true;
    } _lifeCycle;
};

/// Destroys the component at the end of the frame.
void destroy(Component& component);

/// Keeps the component's memory, though not its life, until the engine goes.
void lendForGood(Component& component);

/// A component that serves as a service, in the form in which services are passed round. The pointer does not own,
/// so it closes no cycle, and it is safe to use for as long as the engine is there.
template <class T>
std::shared_ptr<T> lend(T& component) {
    lendForGood(dynamic_cast<Component&>(component));
    return std::shared_ptr<T>(std::shared_ptr<void>(), &component);
}

}  // namespace engine
