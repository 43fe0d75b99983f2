/*
 * Passes pointer events from one object on to others, so that an overlay or a child can act for
 * them. EventTransmiter sends hover, press and click to a list of scene objects, while
 * ScrollRectEventTransmiter hands drags and the wheel straight to one scroll view. Neither keeps
 * state between events or changes the event it passes on.
 */
#pragma once

#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/pointer_handlers.h"

namespace kav::ui::utils {

/// Has its targets hovered, pressed and clicked along with its own object.
class EventTransmiter final : public engine::Component,
                              public engine::PointerHoverHandler,
                              public engine::PointerDownHandler,
                              public engine::PointerClickHandler {
public:
    using Event = engine::PointerEvent;

    explicit EventTransmiter(std::vector<engine::Handle<engine::SceneObject>> targets) : Targets(std::move(targets)) {}

    std::vector<engine::Handle<engine::SceneObject>> Targets;

    void onPointerEnter(const Event& event) override { transmit(&PointerHoverHandler::onPointerEnter, event); }
    void onPointerExit(const Event& event) override { transmit(&PointerHoverHandler::onPointerExit, event); }
    void onPointerDown(const Event& event) override { transmit(&PointerDownHandler::onPointerDown, event); }
    void onPointerClick(const Event& event) override { transmit(&PointerClickHandler::onPointerClick, event); }

private:
    // Handler is deduced from the member pointer, so one loop serves the three handler interfaces.
    template <class Handler>
    void transmit(void (Handler::*operation)(const Event&), const Event& event) const {
        // Targets are served in list order, and an object listed twice gets the event twice.
        // Handles are dereferenced untested, so each must refer to a living object when an event
        // arrives.
        for (const auto& target : Targets) engine::deliverUpwards(*target, operation, event);
    }
};

/// Lets drags and the wheel on its object move a scroll view.
class ScrollRectEventTransmiter final : public engine::Component,
                                        public engine::DragHandler,
                                        public engine::ScrollHandler {
public:
    using Event = engine::PointerEvent;

    // With the default empty handle, MainScroll has to be set before the first drag or wheel
    // event.
    explicit ScrollRectEventTransmiter(engine::Handle<engine::ScrollView> mainScroll = {})
        : MainScroll(std::move(mainScroll)) {}

    engine::Handle<engine::ScrollView> MainScroll;

    // Beginning, movement and end go to the same view, which thus sees whole drags.
    void onBeginDrag(const Event& event) override { MainScroll->onBeginDrag(event); }
    void onDrag(const Event& event) override { MainScroll->onDrag(event); }
    void onEndDrag(const Event& event) override { MainScroll->onEndDrag(event); }
    void onScroll(const Event& event) override { MainScroll->onScroll(event); }
};

}  // namespace kav::ui::utils
