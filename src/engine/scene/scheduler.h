#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

/// The engine's own: takes every component through its life, and resumes the routines.
/// Nothing is freed before `runDestruction`, so any callback may make, deactivate and destroy whatever it likes.
class Scheduler {
public:
    /// Gives the component the callbacks that its flags and its object's now call for.
    void refresh(Component& component);
    void build(const std::function<void()>& recipe);
    void startRoutine(Component& owner, Routine routine);
    void destroyLater(Component& component);
    void destroyLater(SceneObject& object);

    // The steps of a frame. Components are called in the order in which they were enabled.
    void runFirstFrames();
    void runFrameCallbacks();
    void resumeRoutines(Wait::Until moment);
    void runAfterLayoutCallbacks();
    void runDestruction();

    void shutDown(SceneObject& root, SceneObject& dormantRoot);

private:
    struct RunningRoutine {
        Routine routine;
        Handle<Component> owner;
        unsigned generation;
        Wait::Until until = Wait::Until::Time;
        double notBefore = 0;
        std::int64_t suspendedInFrame = 0;
        bool finished = false;

        bool isOver() const;
    };

    void wakeWithAncestors(SceneObject& object);
    void step(RunningRoutine& running);
    void dropFinishedRoutines();
    void retire(Component& component);
    void retireSubtree(SceneObject& object);
    void release(std::unique_ptr<Component> component);
    void releaseSubtree(SceneObject& object);
    void destroyNow(Component& component);
    void destroyNow(SceneObject& object);

    int _recipeDepth = 0;
    std::vector<Handle<Component>> _waitingForRecipe;
    std::vector<Handle<Component>> _waitingForFirstFrame;
    std::vector<Handle<Component>> _inFrame;
    std::list<RunningRoutine> _routines;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<std::unique_ptr<Component>> _released;
    std::vector<std::unique_ptr<Component>> _keptForBorrowers;
};

}  // namespace engine
