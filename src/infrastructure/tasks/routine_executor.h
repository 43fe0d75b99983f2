#pragma once

namespace engine {
class Component;
class Routine;
}  // namespace engine

namespace kav::utils {

/// Lends a component to services that are none, for their routines and main-thread continuations.
class RoutineExecutor {
public:
    virtual ~RoutineExecutor() = default;

    virtual void startRoutine(engine::Routine routine) = 0;
    virtual engine::Component& asComponent() = 0;
};

}  // namespace kav::utils
