/*
 * Converts between longitude and latitude and directions on the unit sphere. The createPoint()
 * overloads pass degrees down to createPointRad(), which does the trigonometry, and toCoordinate()
 * is the way back.
 */
#include "view/globe/coordinate_to_world_converter.h"

#include <cmath>

namespace kav::view::utils {

using engine::DEGREES_TO_RADIANS;
using engine::RADIANS_TO_DEGREES;
using engine::Vector3;

Vector3 CoordinateToWorldConverter::createPoint(model::Coordinate coordinate) {
    return createPoint(coordinate.longitude, coordinate.latitude);
}

Vector3 CoordinateToWorldConverter::createPoint(float longitude, float latitude) {
    return createPointRad(longitude * DEGREES_TO_RADIANS, latitude * DEGREES_TO_RADIANS);
}

Vector3 CoordinateToWorldConverter::createPointRad(float lonRad, float latRad) {
    const float fromAxis = std::cos(latRad);
    return {std::cos(lonRad) * fromAxis, std::sin(latRad), std::sin(lonRad) * fromAxis};
}

model::Coordinate CoordinateToWorldConverter::toCoordinate(const Vector3& position) {
    const Vector3 n = engine::normalized(position);
    // The arctangent measures from +z towards +x, so 90 minus it runs from -90 to 270, and 225 has
    // to become -135 below.
    const float longitude = 90 - std::atan2(n.x, n.z) * RADIANS_TO_DEGREES;
    // The angle from the north pole, 0 to 180, becomes a latitude of 90 to -90.
    const float latitude = 90 - std::atan2(std::hypot(n.x, n.z), n.y) * RADIANS_TO_DEGREES;
    return {longitude > 180 ? longitude - 360 : longitude, latitude};
}

}  // namespace kav::view::utils
