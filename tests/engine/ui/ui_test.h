/*
 * Gives UI tests short ways to build canvases and boxes placed from the parent's lower left
 * corner.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/scene_object.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas.h"

namespace engine {

// GoogleTest finds this by argument lookup, so it must stay in Rect's namespace for failed
// comparisons to print the numbers.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

inline SceneObject& addCanvas(SceneObject& parent, const CanvasValues& values = {}) {
    SceneObject& canvas = parent.addRect("canvas");
    canvas.add<Canvas>(values);
    return canvas;
}

/// A child at that place, counted from the parent's lower left corner.
inline SceneObject& addBox(SceneObject& parent, const Rect& place, std::string name = "box") {
    SceneObject& box = parent.addRect(std::move(name));
    box.rect().setAnchoring(pinned(Vector2(0), place.size(), place.min()));
    return box;
}

}  // namespace engine
