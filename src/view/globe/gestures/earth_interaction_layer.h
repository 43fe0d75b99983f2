#pragma once

#include "engine/scene/component.h"
#include "view/globe/gestures/gesture_provider.h"

namespace kav::services::inputs {

/// Reports the gestures on its own object, which must have a distance, a pan and a long-press gesture.
/// It reports taps only if the object has a tap gesture too, and then it must also have a press gesture.
class EarthInteractionLayer final : public engine::Component, public view::orbitalPage::camera::GestureProvider {
    void onCreated() override;
    void listenForTaps();

    bool _allowTap = false;  ///< The release that ends a long press is no tap.
};

}  // namespace kav::services::inputs
