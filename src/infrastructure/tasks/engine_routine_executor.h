#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "infrastructure/tasks/routine_executor.h"

namespace kav::utils {

/// A component that is nothing but a host for the routines of others.
class EngineRoutineExecutor final : public engine::Component, public RoutineExecutor {
public:
    void startRoutine(engine::Routine routine) override { Component::startRoutine(std::move(routine)); }
    engine::Component& asComponent() override { return *this; }
};

}  // namespace kav::utils
