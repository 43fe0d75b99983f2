#pragma once

#include "engine/geometry/math.h"
#include "model/common/coordinate.h"

namespace kav::view::utils {

/// Between places and the globe, a sphere of radius 1 at the origin: longitude 0 is +x, 90° east +z, north +y.
struct CoordinateToWorldConverter {
    static engine::Vector3 createPoint(model::Coordinate coordinate);
    /// In degrees.
    static engine::Vector3 createPoint(float longitude, float latitude);
    static engine::Vector3 createPointRad(float lonRad, float latRad);

    /// Only the direction counts. The longitude is above -180 and at most 180.
    static model::Coordinate toCoordinate(const engine::Vector3& position);
};

}  // namespace kav::view::utils
