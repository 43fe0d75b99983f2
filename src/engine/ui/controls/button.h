#pragma once

#include "core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

/// One that is not interactable still takes the click, and does nothing with it.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    using Selectable::Selectable;

    core::Event<> clicked;

    void onPointerClick(const PointerEvent& event) override {
        if (accepts(event)) clicked.raise();
    }
    void onSubmit() override {
        if (isUsable()) clicked.raise();
    }
};

}  // namespace engine
