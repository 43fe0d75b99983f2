#pragma once

#include "engine/geometry/shapes.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace kav::ui::orbitalPage::satellites {

/// Places a marker along the flat strip.
class OrbitalPositionViewPlacer final : public engine::Component {
public:
    void setup(const model::OrbitalPosition& orbitalPosition);
    /// For a camera at that longitude. A marker that is wholly outside the viewport is deactivated.
    void place(float longitude, float longitudeOffsetToPixel, const engine::Rect& viewportRect) const;

    /// The marker's longitude once it has made room for its neighbours; it may lie beyond 180°.
    float adjustedPosition() const { return _adjustedPosition; }
    void setAdjustedPosition(float degrees) { _adjustedPosition = degrees; }

private:
    float _adjustedPosition = 0;
    bool _visible = false;
};

}  // namespace kav::ui::orbitalPage::satellites
