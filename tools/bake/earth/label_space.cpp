#include "bake/earth/label_space.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/earth/plane.h"

namespace bake {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// The scene's camera: its distance in earth radii at zoom levels 0 and 1, and 400 pixels over the tangent of 25°.
constexpr double farthestDistance = 3;
constexpr double nearestDistance = 1.15;
constexpr double focalLength = 858;

/// Towards the edges of the screen the globe curves away, and a degree shrinks to this share of its size.
constexpr double foreshortening = 0.75;

/// Degrees of longitude between the middle of the screen and its edge, where the parallels no longer run level.
constexpr double halfView = 12;

/// The slope that perspective adds to a parallel in the corners of the screen.
constexpr double cornerSlope = 0.06;

/// Degrees of latitude beyond which no two names can meet.
constexpr double reach = 4;

// Pixels.
constexpr double capitalLetterWidth = 9.5;
constexpr double letterWidth = 7;
constexpr double gapOnRight = 8;
constexpr double gapOnLeft = 13;

double pixelsPerDegree(double zoomLevel) {
    const double distance = farthestDistance * std::pow(nearestDistance / farthestDistance, zoomLevel);
    return foreshortening * focalLength * radiansPerDegree / (distance - 1);
}

double letterCount(std::string_view utf8) {
    return static_cast<double>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

LabelBox LabelBox::ofCountry(std::string_view name, LonLat position, double zoomLevel) {
    const double halfWidth = letterCount(name) * capitalLetterWidth / 2;
    return {position, zoomLevel, -halfWidth, halfWidth, 7};
}

LabelBox LabelBox::ofCity(std::string_view name, LonLat position, double zoomLevel, bool textOnLeft) {
    const double dotSide = 4;
    const double textSide = (textOnLeft ? gapOnLeft : gapOnRight) + letterCount(name) * letterWidth;
    return {position, zoomLevel, textOnLeft ? -textSide : -dotSide, textOnLeft ? dotSide : textSide, 9};
}

bool LabelBox::meets(const LabelBox& other) const {
    // Zooming in only moves two points apart, so the first level that shows both decides.
    const double scale = pixelsPerDegree(std::max(zoomLevel, other.zoomLevel));
    const double lat = (position.lat + other.position.lat) / 2;
    const double x = std::remainder(other.position.lon - position.lon, 360) * parallelScale(lat) * scale;
    if (x + other.left >= right || x + other.right <= left) return false;

    const double y = (other.position.lat - position.lat) * scale;
    const double slope = cornerSlope + halfView * radiansPerDegree * std::sin(std::abs(lat) * radiansPerDegree);
    return std::abs(y) - std::abs(x) * slope < halfHeight + other.halfHeight;
}

bool LabelSpace::claim(const LabelBox& box, double margin) {
    const LabelBox wanted = {box.position, box.zoomLevel, box.left - margin, box.right + margin,
                             box.halfHeight + margin};
    const double lat = box.position.lat;
    const bool taken = std::any_of(_byLatitude.lower_bound(lat - reach), _byLatitude.upper_bound(lat + reach),
                                   [&](const auto& entry) { return wanted.meets(entry.second); });
    if (!taken) _byLatitude.emplace(lat, box);
    return !taken;
}

}  // namespace bake
