#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace kav::ui::orbitalPage::satellites {

struct GroupViewPositionClamperValues {
    engine::Handle<engine::RectTransform> _background;  ///< Beneath this object.
    float _verticalBorder = 0;  ///< In pixels; half of it stays clear at each edge of the screen.
    /// Optional: this object or one beneath it that holds the background. It gives way to the left and right edges.
    engine::Handle<engine::Transform> _column;
    /// Keeps between the top and bottom edges even where its marker has left them, as after a flight far from the
    /// equator, so that the selected member stays in sight.
    bool _holdsToTopAndBottom = false;
};

/// Moves its object up or down from its parent's line as far as it takes to keep an opened group on the screen.
class GroupViewPositionClamper final : public engine::Component, private GroupViewPositionClamperValues {
public:
    using Values = GroupViewPositionClamperValues;
    explicit GroupViewPositionClamper(Values values) : Values(std::move(values)) {}

    void setBorderSize(float verticalBorderSize) { _verticalBorder = verticalBorderSize; }

private:
    void onAfterLayout() override;
    /// `room` is the pixels that the screen has along the axis.
    /// `followsMarker`: a group whose marker has left the screen along the axis goes with it.
    void keepInside(float room, engine::Transform& moved, engine::Axis axis, bool followsMarker) const;

    bool _viewRecentererd = true;
};

}  // namespace kav::ui::orbitalPage::satellites
