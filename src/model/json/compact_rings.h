#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/mapping.h"
#include "model/json/geometry_converters.h"

namespace kav::utils {

/// A footprint's document of which the long rings, lists of plain number pairs under "coordinates", are read straight
/// into coordinates ahead of the rest. Parsed whole, each number and each pair of such a ring would become a node of
/// its own: some fourteen bytes for each byte of the text, for a moment, where the rings take less than half a byte.
class CompactRings {
public:
    /// Shorter rings are left to the document, where they cost little.
    static constexpr size_t MIN_POINTS = 1000;

    explicit CompactRings(std::string_view json);
    CompactRings(const CompactRings&) = delete;
    CompactRings& operator=(const CompactRings&) = delete;

    /// The document, with a text in place of each ring that was read: a mark that the document does not hold, and
    /// the ring's place in the list.
    const std::string& text() const { return _text; }
    size_t ringCount() const { return _rings.size(); }
    /// The geometry's converter takes each ring out of the list as it meets its number.
    engine::json::Converters converters() const;

private:
    std::string _text;
    mutable std::vector<std::vector<model::Coordinate>> _rings;
    std::string _mark;
    CoordinateConverter _coordinates;
    FootprintGeometryConverter _geometries;
};

}  // namespace kav::utils
