#pragma once

#include "engine/geometry/math.h"
#include "engine/touch/hand.h"

namespace engine {
class SceneObject;
}

/// A hand for tests. Each action goes through the real input path, and runs the frames it needs on the manual clock of
/// the current engine. Points are pixels from the lower left corner of the screen.
namespace support {

/// For long presses, pinches, keys and typing: `makeHand().type("Paris\n")`.
engine::Hand makeHand(int pointer = 0);

/// On the screen, of a rectangle on a canvas, once the layout is up to date.
engine::Vector2 centerOf(const engine::SceneObject& object);

/// One change of one pointer, and one frame.
void touch(engine::PointerPhase phase, engine::Vector2 point, int pointer = 0);

void tap(engine::Vector2 point);
/// On its centre: whatever covers it there gets the tap.
void tap(const engine::SceneObject& object);

/// Presses, moves at an even speed and lets go while still moving.
void drag(engine::Vector2 from, engine::Vector2 to, float seconds = 0.25f);

/// Moves the mouse there first. Positive steps turn away from the user.
void turnWheel(engine::Vector2 point, float steps);

}  // namespace support
