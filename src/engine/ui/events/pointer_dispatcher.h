#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

class Input;
struct PointerChange;

/// The engine's own: turns each frame's input into pointer events. Every finger is followed apart from the others.
/// The first canvas brings it into being.
class PointerDispatcher final : public System {
public:
    explicit PointerDispatcher(Engine& engine);

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Handle<SceneObject>> hovered;  ///< From the object under the pointer upwards.
        Handle<SceneObject> pressed;
        Handle<SceneObject> clickable;
        Handle<SceneObject> draggable;
        bool dragging = false;
    };

    void dispatch();
    void followMouse();
    void follow(const PointerChange& change);
    Pointer& pointerWithId(int id);

    static void hover(Pointer& pointer, SceneObject* hit);
    static void press(Pointer& pointer, SceneObject* hit);
    static void move(Pointer& pointer);
    static void beginDrag(Pointer& pointer);
    static void release(Pointer& pointer, SceneObject* hit);

    Input& _input;
    Pointer _mouse;
    std::vector<Pointer> _fingers;
};

}  // namespace engine
