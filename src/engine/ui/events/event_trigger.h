#pragma once

#include "core/event.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

/// Turns the pointer events of its object into events that anyone can listen to. It takes every kind, listened to or
/// not, so none rises past it.
class EventTrigger final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public PointerHoverHandler,
                           public DragHandler,
                           public ScrollHandler {
public:
    using Event = core::Event<const PointerEvent&>;

    Event pressed;
    Event released;
    Event clicked;
    Event entered;
    Event exited;
    Event dragBegan;
    Event dragged;
    Event dragEnded;
    Event scrolled;

    void onPointerDown(const PointerEvent& event) override { pressed.raise(event); }
    void onPointerUp(const PointerEvent& event) override { released.raise(event); }
    void onPointerClick(const PointerEvent& event) override { clicked.raise(event); }
    void onPointerEnter(const PointerEvent& event) override { entered.raise(event); }
    void onPointerExit(const PointerEvent& event) override { exited.raise(event); }
    void onBeginDrag(const PointerEvent& event) override { dragBegan.raise(event); }
    void onDrag(const PointerEvent& event) override { dragged.raise(event); }
    void onEndDrag(const PointerEvent& event) override { dragEnded.raise(event); }
    void onScroll(const PointerEvent& event) override { scrolled.raise(event); }
};

}  // namespace engine
