#include "bake/fleet/beam.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <array>

#include "bake/fleet/angles.h"
#include "bake/fleet/sphere.h"
#include "core/errors.h"

namespace bake::fleet {

namespace {

constexpr double globalRadius = 78;
constexpr double lowestAim = 12;  ///< Degrees of elevation.
constexpr int decibelsPerContour = 3;

/// The picture that a satellite has of the earth. A point of it is the tangents of a ray's angles east and north.
class View {
public:
    explicit View(double longitude) : _beneath({longitude, 0}) {}

    glm::dvec2 see(const glm::dvec3& point) const {
        return glm::dvec2(glm::dot(point, _beneath.east), glm::dot(point, _beneath.north)) /
               (orbitRadius - glm::dot(point, _beneath.up));
    }

    /// Where the ray meets the ground. Rays near or beyond the rim are bent inwards, smoothly and in order, so that
    /// curves which did not cross still do not.
    LonLat follow(glm::dvec2 seen) const {
        constexpr double sharpness = 60;
        seen /= std::pow(1 + std::pow(glm::length(seen) / _rim, sharpness), 1 / sharpness);

        const glm::dvec3 satellite = _beneath.up * orbitRadius;
        const glm::dvec3 ray = glm::normalize(_beneath.east * seen.x + _beneath.north * seen.y - _beneath.up);
        const double nearest = -glm::dot(satellite, ray);
        return placeOf(satellite + ray * (nearest - std::sqrt(nearest * nearest - orbitRadius * orbitRadius + 1)));
    }

private:
    Compass _beneath;
    double _rim = std::tan(std::asin(std::cos(lowestElevation * radiansPerDegree) / orbitRadius));
};

struct Ellipse {
    glm::dvec2 centre{};
    glm::dvec2 first{};
    glm::dvec2 second{};

    glm::dvec2 at(double angle) const { return centre + first * std::cos(angle) + second * std::sin(angle); }
};

/// The ellipse of the satellite's picture that is most like the target's outline there.
Ellipse fitTo(const Target& target, const View& view) {
    constexpr int samples = 24;
    const Compass compass(target.centre);
    const double cosTilt = std::cos(target.tilt * radiansPerDegree);
    const double sinTilt = std::sin(target.tilt * radiansPerDegree);
    Ellipse ellipse;
    for (int i = 0; i < samples; ++i) {
        const double angle = fullTurn * i / samples;
        const double x = target.eastRadius * std::cos(angle);
        const double y = target.northRadius * std::sin(angle);
        const glm::dvec2 share =
            view.see(compass.walk(x * cosTilt - y * sinTilt, x * sinTilt + y * cosTilt)) / double{samples};
        ellipse.centre += share;
        ellipse.first += 2 * std::cos(angle) * share;
        ellipse.second += 2 * std::sin(angle) * share;
    }
    return ellipse;
}

/// The unevenness of a shaped reflector: a factor near 1 that varies slowly round the beam.
class Ripple {
public:
    Ripple(double strength, Dice& dice) {
        for (auto& wave : _waves) {
            wave.height *= strength * dice.between(0.5, 1);
            wave.phase = dice.between(0, fullTurn);
        }
    }

    double at(double angle) const {
        double factor = 1;
        for (const auto& wave : _waves) factor += wave.height * std::cos(wave.count * angle + wave.phase);
        return factor;
    }

private:
    struct Wave {
        int count;
        double height;
        double phase = 0;
    };
    std::array<Wave, 5> _waves = {{{2, 0.04}, {3, 0.07}, {4, 0.045}, {5, 0.035}, {7, 0.01}}};
};

/// The point of the ring that lies most nearly due south of the centre.
LonLat southOf(LonLat centre, const std::vector<LonLat>& ring) {
    const auto offSouth = [&](LonLat p) { return std::abs(std::atan2(p.lon - centre.lon, centre.lat - p.lat)); };
    return *std::min_element(ring.begin(), ring.end(), [&](LonLat a, LonLat b) { return offSouth(a) < offSouth(b); });
}

std::vector<double> contourSizes(const Target& target) {
    if (target.isSpot()) return {1, 0.62};
    if (target.isGlobal()) return {1, 0.84, 0.56};
    return {1, 0.75, 0.5};
}

}  // namespace

Target Target::global(double satelliteLongitude) {
    return {"Global", {satelliteLongitude, 0}, globalRadius, globalRadius};
}

bool Target::isSpot() const {
    return std::min(eastRadius, northRadius) <= 5;
}

bool Target::isGlobal() const {
    return eastRadius == globalRadius;
}

Lobe castBeam(double satelliteLongitude, const Target& target, int edgeLevel, Dice& dice) {
    if (elevation(target.centre, satelliteLongitude) < lowestAim)
        throw core::ArgumentError(fmt::format("{} is out of view from {}°", target.label, satelliteLongitude));

    const View view(satelliteLongitude);
    const Ellipse edge = fitTo(target, view);
    const glm::dvec2 boresight = view.see(pointOf(target.centre));
    const double unevenness = target.isGlobal() ? 0.1 : target.isSpot() ? 0.35 : 1;
    const int points = target.isSpot() ? 64 : 192;
    const Ripple shape(unevenness, dice);

    Lobe lobe{target};
    for (const double size : contourSizes(target)) {
        const Ripple own(unevenness * 0.5, dice);
        Contour contour{.level = edgeLevel + decibelsPerContour * static_cast<int>(lobe.contours.size())};
        for (int i = 0; i < points; ++i) {
            const double angle = fullTurn * i / points;
            const LonLat place =
                view.follow(boresight + (edge.at(angle) - boresight) * size * shape.at(angle) * own.at(angle));
            contour.ring.push_back({longitudeNear(place.lon, target.centre.lon), place.lat});
        }
        contour.marker = southOf(target.centre, contour.ring);
        contour.ring.push_back(contour.ring.front());
        lobe.contours.push_back(std::move(contour));
    }
    return lobe;
}

}  // namespace bake::fleet
