#pragma once

#include "engine/ui/controls/track.h"

namespace engine {

struct SliderValues {
    Handle<RectTransform>
        fill;  ///< Optional; reaches from the start of its parent to the value. Make it `stretched()`.
    Handle<RectTransform> handle;  ///< Optional; anchored at the value in its parent.
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    SelectableValues selectable;
};

/// A number chosen by hand, or a progress bar when it is not interactable.
class Slider final : public Track {
public:
    using Values = SliderValues;
    explicit Slider(const Values& values = {});

private:
    void onDraggedTo(float place) override { setFraction(place); }
    void placeParts() override;
    const RectTransform& line() const override;

    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
};

}  // namespace engine
