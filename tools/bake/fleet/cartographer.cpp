/*
 * Paints a footprint's contours over a globe, either as a large lettered map or as a small plain
 * one. The constructor prepares the land, the grid and a ranked list of cities once, and the
 * drawing methods only read them, each working on a canvas of its own. A projection made from the
 * outermost contours places everything in the picture. Later layers cover earlier ones, so the
 * order of the calls decides what stays visible.
 */
#include "bake/fleet/cartographer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/text.h"

namespace bake::fleet {

namespace {

constexpr int mapSide = 1024;
constexpr int thumbnailSide = 126;
constexpr float margin = 48;
constexpr float headingHeight = 170;
constexpr float legendTop = 920;

constexpr std::uint32_t space = 0x040914;
constexpr std::uint32_t sea = 0x091730;
constexpr std::uint32_t land = 0x1F3556;
constexpr std::uint32_t quiet = 0x9DB1C9;
constexpr std::uint32_t accent = 0x00ABD6;
constexpr std::uint32_t onColour = 0x04121F;
constexpr std::uint32_t white = 0xFFFFFF;

// Inner contours are filled on top of the outer ones, so this opacity builds up towards the middle
// of a beam.
constexpr float tintPerContour = 0.15f;

// Cuts the grid into pieces of 15 degrees with a point at each degree, so that they bend with the
// globe. Meridians stop at 75 degrees north and south, leaving the poles free: 24 longitudes with
// 11 parallels and 10 meridian pieces each make 504 lines.
std::vector<GlobeLine> makeGraticule() {
    constexpr int cell = 15;
    std::vector<GlobeLine> lines;
    for (int lon = -180; lon < 180; lon += cell) {
        for (int lat = -75; lat <= 75; lat += cell) {
            Line parallel;
            Line meridian;
            for (double step = 0; step <= cell; ++step) {
                parallel.push_back({lon + step, lat * 1.0});
                meridian.push_back({lon * 1.0, lat + step});
            }
            lines.emplace_back(parallel);
            if (lat < 75) lines.emplace_back(meridian);
        }
    }
    return lines;
}

/// The contours of all the lobes at one depth, 0 being their edges.
std::vector<GlobeLine> contoursAt(const Footprint& footprint, size_t depth) {
    // Lobes with fewer contours are passed over. Beyond the deepest contour the list is empty,
    // which is how drawContours finds its end.
    std::vector<GlobeLine> lines;
    for (const Lobe& lobe : footprint.lobes)
        if (depth < lobe.contours.size()) lines.emplace_back(lobe.contours[depth].ring);
    return lines;
}

void drawContours(Canvas& canvas, const MapProjection& projection, const Footprint& footprint, float lineWidth) {
    const std::uint32_t colour = footprint.band->colour;
    for (size_t depth = 0;; ++depth) {
        const Shape rings = projection.project(contoursAt(footprint, depth));
        if (rings.empty()) break;
        // Filling the rings of all lobes in one call tints the ground once where lobes of the same
        // depth overlap.
        canvas.fill(rings, {colour, tintPerContour});
        // Softness equal to the width makes a glow that is strongest on the line itself: a line
        // width of 4 fades out 16 pixels away.
        if (depth == 0) canvas.stroke(rings, lineWidth * 4, {colour, 0.2f}, lineWidth * 4);
        canvas.stroke(rings, depth == 0 ? lineWidth : lineWidth * 0.7f, colour);
    }
}

// A capital qualifies at any size, but a long name or a district rules out even a capital.
bool isLandmark(const City& city) {
    return !city.isDistrict() && core::characterCount(city.name) <= 16 &&
           (city.isCapital() || city.population >= 350'000);
}

// A capital of 500,000 counts as 1,500,000 and so comes before another city of 1,400,000.
std::int64_t renownOf(const City& city) {
    return city.population * (city.isCapital() ? 3 : 1);
}

// The reach is half the width and half the height of a box around the centre. An empty list gives
// false.
bool isAnyWithin(const std::vector<Point>& points, Point centre, Point reach) {
    return std::ranges::any_of(points, [&](Point point) {
        return std::abs(point.x - centre.x) < reach.x && std::abs(point.y - centre.y) < reach.y;
    });
}

Polyline strip(float top, float bottom) {
    return roundedBox({0, top}, {mapSide, bottom}, 0);
}

}  // namespace

Cartographer::Cartographer(const Atlas& atlas, const std::vector<City>& cities, const Typefaces& typefaces)
    : _graticule(makeGraticule()), _typefaces(typefaces) {
    for (const Country& country : atlas.countries)
        for (const Polygon& polygon : country.polygons)
            for (const Line& ring : polygon) _land.emplace_back(ring);
    std::ranges::copy_if(cities, std::back_inserter(_cities), isLandmark);
    // The best known come first, since nameCities gives out room in this order. Cities of equal
    // renown keep the order they were given in.
    std::ranges::stable_sort(_cities, std::greater(), renownOf);
}

// Needs a footprint with at least one lobe, because the legend reads the first.
engine::Bitmap Cartographer::drawMap(const Satellite& satellite, const Footprint& footprint) const {
    const MapProjection projection(contoursAt(footprint, 0), {mapSide / 2, (headingHeight + legendTop) / 2}, {840, 660},
                                   mapSide);
    Canvas canvas(mapSide, space);
    drawEarth(canvas, projection, true);
    drawContours(canvas, projection, footprint, 4);
    // The levels are written before any city is named, as the points they return tell nameCities
    // where to leave room.
    nameCities(canvas, projection, writeLevels(canvas, projection, footprint));
    writeHeading(canvas, satellite, footprint);
    writeLegend(canvas, footprint);
    return canvas.picture();
}

engine::Bitmap Cartographer::drawThumbnail(const Footprint& footprint) const {
    const MapProjection projection(contoursAt(footprint, 0), Point(thumbnailSide / 2.0f), Point(98), thumbnailSide);
    Canvas canvas(thumbnailSide, space);
    drawEarth(canvas, projection, false);
    drawContours(canvas, projection, footprint, 1.6f);
    return canvas.picture();
}

void Cartographer::drawEarth(Canvas& canvas, const MapProjection& projection, bool inDetail) const {
    const Shape rim = {projection.rim()};
    const float halo = inDetail ? 30 : 5;
    canvas.stroke(rim, halo, {0x2F7BFF, 0.35f}, halo);
    // The sea hides the inner half of the halo, which leaves a glow outside the rim only.
    canvas.fill(rim, sea);
    const Shape countries = projection.project(_land);
    canvas.fill(countries, land);
    if (!inDetail) return;
    canvas.stroke(projection.project(_graticule), 1.2f, {quiet, 0.12f});
    canvas.stroke(countries, 1.3f, {quiet, 0.36f});
    canvas.stroke(rim, 2, 0x3F7FDD);
}

/// Gives the points written on.
std::vector<Point> Cartographer::writeLevels(Canvas& canvas, const MapProjection& projection,
                                             const Footprint& footprint) const {
    constexpr Point halfPlate(27, 17);
    std::vector<Point> points;
    for (const Lobe& lobe : footprint.lobes) {
        for (const Contour& contour : lobe.contours) {
            const Point at = projection.project(pointOf(contour.marker));
            // The edge's level is always written, so there is a last point to compare with. An
            // inner one must lie at least 36 pixels higher than the last level written: after one
            // at y = 700, a marker at 670 is left out and one at 660 is kept.
            if (&contour != &lobe.contours.front() && points.back().y - at.y < 2 * halfPlate.y + 2) continue;
            canvas.fill({roundedBox(at - halfPlate, at + halfPlate, halfPlate.y)}, footprint.band->colour);
            canvas.fill(_typefaces.semibold.write(std::to_string(contour.level), at, {24, Align::centre}), onColour);
            points.push_back(at);
        }
    }
    return points;
}

void Cartographer::nameCities(Canvas& canvas, const MapProjection& projection, const std::vector<Point>& levels) const {
    constexpr Lettering lettering{22, Align::centre};
    constexpr Point nameOffset(0, -20);
    constexpr size_t mostNames = 12;
    std::vector<Point> named;
    for (const City& city : _cities) {
        const glm::dvec3 point = pointOf(city.position);
        const Point at = projection.project(point);
        const bool isInFrame =
            std::abs(at.x - mapSide / 2.0f) < 400 && at.y > headingHeight + 50 && at.y < legendTop - 40;
        if (!isInFrame || projection.facing(point) < 0.35) continue;
        // The space around levels is measured from halfway between the city's dot and its name,
        // that between cities from dot to dot. A city that finds no room is skipped, and a lesser
        // one may take its place among the twelve.
        if (isAnyWithin(levels, at + nameOffset / 2.0f, {100, 36}) || isAnyWithin(named, at, {160, 70})) continue;

        const Shape name = _typefaces.medium.write(city.name, at + nameOffset, lettering);
        // The dark, blurred outline goes first so that the white letters stand out from lines and
        // tints beneath them.
        canvas.stroke(name, 4, {space, 0.45f}, 3);
        canvas.fill(name, {white, 0.92f});
        canvas.fill({circle(at, 4)}, white);
        named.push_back(at);
        if (named.size() == mostNames) break;
    }
}

void Cartographer::writeHeading(Canvas& canvas, const Satellite& satellite, const Footprint& footprint) const {
    // The backing keeps its full 0.92 down to y = 70 and then fades to nothing at 200, so it ends
    // without a visible border.
    canvas.fill({strip(0, headingHeight + 30)}, {{space, 0.92f}, 70, {space, 0}, headingHeight + 30});
    const auto origin = fmt::format("{}  ·  {}", core::toUpper(satellite.name), satellite.position.text());
    canvas.fill(_typefaces.semibold.write(origin, {margin, 56}, {.size = 25, .spacing = 0.14f}), accent);
    canvas.fill(
        _typefaces.semibold.write(footprint.title(), {margin, 108}, {.size = 48, .maxWidth = mapSide - 2 * margin}),
        white);
}

/// The levels of the first lobe.
void Cartographer::writeLegend(Canvas& canvas, const Footprint& footprint) const {
    constexpr float y = 976;
    constexpr Lettering caption{.size = 21, .spacing = 0.12f};
    canvas.fill({strip(legendTop - 30, mapSide)}, {{space, 0}, legendTop - 30, {space, 0.92f}, y - 10});
    canvas.fill(_typefaces.semibold.write("DOWNLINK EIRP", {margin, y}, caption), quiet);

    const auto& contours = footprint.lobes.front().contours;
    // Entries are 158 pixels apart and the row is placed from the right: three contours begin at
    // 526, 684 and 842.
    float x = mapSide - margin - 158 * static_cast<float>(contours.size()) + 24;
    float tint = 0;
    for (const Contour& contour : contours) {
        // Repeats what stacked fills do on the map, giving 0.15, 0.2775 and about 0.386 for the
        // first three contours. The swatches match only while both use the same tint and go from
        // the outermost contour inwards.
        tint += (1 - tint) * tintPerContour;
        const Shape swatch = {roundedBox({x, y - 13}, {x + 26, y + 13}, 6)};
        canvas.fill(swatch, {footprint.band->colour, tint});
        canvas.stroke(swatch, 2, footprint.band->colour);
        canvas.fill(_typefaces.medium.write(fmt::format("{} dBW", contour.level), {x + 38, y}, {24}), white);
        x += 158;
    }
}

}  // namespace bake::fleet
