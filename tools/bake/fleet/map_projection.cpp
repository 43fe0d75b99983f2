/*
 * Projects lines on the unit sphere to a flat picture, as a globe seen from infinitely far. The
 * constructor turns the globe to the subject's middle, measures the subject at unit size, then
 * sets the scale and origin that fit it to the frame. Projecting lines first drops those whose
 * caps cannot show, then thins the rest.
 */
#include "bake/fleet/map_projection.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/fleet/angles.h"

namespace bake::fleet {

namespace {

/// However small the subject, the frame spans this many earth radii, so that one can tell where it is.
constexpr float narrowestFrame = 0.4f;

LonLat middleOf(const std::vector<GlobeLine>& lines) {
    glm::dvec3 sum{};
    for (const GlobeLine& line : lines) sum += line.centre;
    return placeOf(sum);
}

}  // namespace

GlobeLine::GlobeLine(std::span<const LonLat> places) {
    for (const LonLat place : places) centre += points.emplace_back(pointOf(place));
    centre = glm::normalize(centre);
    double cosine = 1;
    for (const glm::dvec3& point : points) cosine = std::min(cosine, glm::dot(point, centre));
    // Rounding can push the cosine below -1, where acos gives NaN.
    radius = std::acos(std::max(cosine, -1.0));
}

MapProjection::MapProjection(const std::vector<GlobeLine>& subject, Point frameCentre, Point frameSize,
                             float pictureSide)
    : _compass(middleOf(subject)), _pictureSide(pictureSide) {
    // Until the scale is set below, `_origin` is 0 and `_radius` 1, so project() yields
    // coordinates from -1 to 1.
    Point low(1);
    Point high(-1);
    for (const GlobeLine& line : subject) {
        for (const glm::dvec3& point : line.points) {
            low = glm::min(low, project(point));
            high = glm::max(high, project(point));
        }
    }
    // A subject 0.1 wide counts as 0.4, so a frame of 600 gives a radius of at most 1500, not
    // 6000.
    const Point fit = frameSize / glm::max(high - low, narrowestFrame);
    _radius = std::min(fit.x, fit.y);
    _origin = frameCentre - (low + high) / 2.0f * _radius;
}

Point MapProjection::project(const glm::dvec3& point) const {
    const Point flat(glm::dot(point, _compass.east), -glm::dot(point, _compass.north));
    return _origin + (facing(point) >= 0 ? flat : flat / std::max(glm::length(flat), 1e-6f)) * _radius;
}

Shape MapProjection::project(const std::vector<GlobeLine>& lines) const {
    Shape shape;
    for (const GlobeLine& line : lines) {
        if (!mayShow(line)) continue;
        Polyline& flat = shape.emplace_back();
        for (const glm::dvec3& point : line.points) {
            const Point next = project(point);
            // The last point stays however close it is, so that a ring still closes.
            if (flat.empty() || &point == &line.points.back() || glm::distance(next, flat.back()) >= 1)
                flat.push_back(next);
        }
    }
    return shape;
}

double MapProjection::facing(const glm::dvec3& point) const {
    return glm::dot(point, _compass.up);
}

bool MapProjection::mayShow(const GlobeLine& line) const {
    const double away = std::acos(std::clamp(facing(line.centre), -1.0, 1.0));
    if (away - line.radius > fullTurn / 4) return false;
    // A centre on the far side projects to the rim, so the distance test below would not hold for
    // it.
    if (facing(line.centre) < 0) return true;
    // How far the centre lies beyond the edges, negative inside: in a picture of 1000, x = 1030
    // gives 530 - 500 = 30.
    const Point outside = glm::abs(project(line.centre) - _pictureSide / 2) - _pictureSide / 2;
    return std::max(outside.x, outside.y) < line.radius * _radius + 1;
}

}  // namespace bake::fleet
