/*
 * Turns a marker's longitude into an offset from the camera's and deactivates the marker when that
 * falls outside the viewport.
 */
#include "view/globe/satellites/flat/orbital_position_view_placer.h"

#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "model/satellites/orbital_position.h"

namespace kav::ui::orbitalPage::satellites {

void OrbitalPositionViewPlacer::setup(const model::OrbitalPosition& orbitalPosition) {
    _adjustedPosition = orbitalPosition.longitude();
    // Unless the position is geostationary, place keeps the marker inactive wherever the camera
    // is.
    _visible = orbitalPosition.isGeostationary();
}

void OrbitalPositionViewPlacer::place(float longitude, float longitudeOffsetToPixel,
                                      const engine::Rect& viewportRect) const {
    float degrees = _adjustedPosition - longitude;
    // Takes the shorter way round: a marker at 170° seen from -170° is 340° off, which becomes
    // -20°.
    if (std::abs(degrees) > 180) degrees -= std::copysign(360.f, degrees);

    const float x = degrees * longitudeOffsetToPixel;
    const bool inView = std::abs(x) - rect().width() / 2 <= viewportRect.width / 2;
    object().setActive(inView && _visible);
    if (inView) transform().setLocalPosition({x, 0, 0});
}

}  // namespace kav::ui::orbitalPage::satellites
