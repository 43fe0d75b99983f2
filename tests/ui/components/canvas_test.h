#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"

namespace support {

/// A test of UI components on a canvas of one pixel to a unit.
class CanvasTest : public EngineTest {
protected:
    engine::SceneObject& canvas() {
        if (!_canvas) _canvas = root().addRect("canvas").add<engine::Canvas>().object();
        return *_canvas;
    }

    /// A rectangle that takes pointers, `position` from the middle of its parent.
    static engine::Image& box(engine::SceneObject& parent, engine::Vector2 size = {100, 40},
                              engine::Vector2 position = {0, 0}) {
        engine::SceneObject& object = parent.addRect();
        object.rect().setAnchoring({.anchoredPosition = position, .sizeDelta = size});
        return object.add<engine::Image>();
    }

private:
    engine::Handle<engine::SceneObject> _canvas;
};

}  // namespace support
