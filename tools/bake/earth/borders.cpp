#include "bake/earth/borders.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "bake/earth/plane.h"

namespace bake {
namespace {

/// Degrees; a pixel and a half with the camera at its nearest.
constexpr double tolerance = 0.015;

/// Degrees. A segment is drawn as a chord, so a longer one would sink into the globe and leave its parallel.
constexpr double longestSegment = 1;

void appendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(word >> shift));
}

void appendPoint(std::string& bytes, LonLat from, LonLat to, double along) {
    for (const double degrees : {std::lerp(from.lon, to.lon, along), std::lerp(from.lat, to.lat, along)})
        appendWord(bytes, std::bit_cast<std::uint32_t>(static_cast<float>(degrees)));
}

/// Returns the number of segments that it took.
int appendStretch(std::string& bytes, LonLat from, LonLat to) {
    const double pieces = std::ceil(std::hypot(to.lon - from.lon, to.lat - from.lat) / longestSegment);
    for (int piece = 0; piece < pieces; ++piece) {
        appendPoint(bytes, from, to, piece / pieces);
        appendPoint(bytes, from, to, (piece + 1) / pieces);
    }
    return static_cast<int>(pieces);
}

}  // namespace

std::string bordersFile(const std::vector<Line>& borders) {
    std::string segments;
    std::uint32_t count = 0;
    for (const Line& border : borders) {
        const Line line = simplified(border, tolerance);
        for (std::size_t i = 1; i < line.size(); ++i) count += appendStretch(segments, line[i - 1], line[i]);
    }
    std::string file;
    appendWord(file, count);
    return file + segments;
}

}  // namespace bake
