/*
 * Passes the gestures of its object on as provider events, and uses one flag, set by a press and
 * cleared by a long press, to keep a touch from counting as both long press and tap.
 */
#include "view/globe/gestures/earth_interaction_layer.h"

#include "engine/scene/scene_object.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "view/globe/gestures/touch_distance_gesture.h"

namespace kav::services::inputs {

void EarthInteractionLayer::onCreated() {
    auto& pinch = object().get<SimpleTouchDistanceGesture>();
    pinch.scaled.add(this, [this, &pinch] { scaled.raise(pinch.LocalDeltaScale()); });

    auto& pan = object().get<engine::PanGesture>();
    pan.panned.add(
        this, [this, &pan] { panned.raise(pan.normalizedScreenPosition() - pan.previousNormalizedScreenPosition()); });

    auto& longPress = object().get<engine::LongPressGesture>();
    longPress.longPressed.add(this, [this, &longPress] {
        // When nobody listens for long presses the flag stays set, so a long touch can still end
        // as a tap.
        if (!longPressed.hasListeners()) return;
        _allowTap = false;
        longPressed.raise(longPress.screenPosition());
    });

    listenForTaps();
}

void EarthInteractionLayer::listenForTaps() {
    auto* tap = object().find<engine::TapGesture>();
    if (!tap) return;
    tap->tapped.add(this, [this] {
        if (_allowTap) tapped.raise();
    });
    // Each new press allows a tap again after a long press has ruled it out.
    object().get<engine::PressGesture>().pressed.add(this, [this] { _allowTap = true; });
}

}  // namespace kav::services::inputs
