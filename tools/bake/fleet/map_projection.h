#pragma once

#include <span>

#include "bake/fleet/canvas.h"
#include "bake/fleet/sphere.h"

namespace bake::fleet {

/// A line on the unit sphere, with the cap that holds it.
struct GlobeLine {
    explicit GlobeLine(std::span<const LonLat> places);

    std::vector<glm::dvec3> points;
    glm::dvec3 centre{};
    double radius = 0;  ///< In radians.
};

/// The globe seen from afar, turned and enlarged so that some lines fill a frame of a square picture.
class MapProjection {
public:
    MapProjection(const std::vector<GlobeLine>& subject, Point frameCentre, Point frameSize, float pictureSide);

    /// A point of the far side goes to the rim, so that a ring which passes behind is still filled rightly.
    Point project(const glm::dvec3& point) const;

    /// Leaves out the lines that cannot show, and detail finer than a pixel.
    Shape project(const std::vector<GlobeLine>& lines) const;

    /// 1 where the ground faces the viewer, 0 on the rim, negative on the far side.
    double facing(const glm::dvec3& point) const;

    Polyline rim() const { return circle(_origin, _radius); }

private:
    bool mayShow(const GlobeLine& line) const;

    Compass _compass;
    float _pictureSide;
    Point _origin{0};
    float _radius = 1;
};

}  // namespace bake::fleet
