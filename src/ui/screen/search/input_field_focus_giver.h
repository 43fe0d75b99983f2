#pragma once

#include "core/event.h"
#include "engine/ui/events/pointer_handlers.h"

namespace kav::ui::screen::searchPanel {

/// Turns a tap on a text field into a request to edit it, which the field's panel answers.
class InputFieldFocusGiver final : public engine::Component, public engine::PointerClickHandler {
public:
    core::Event<> focusRequested;

    void onPointerClick(const engine::PointerEvent&) override { focusRequested.raise(); }
};

}  // namespace kav::ui::screen::searchPanel
