#pragma once

#include <optional>
#include <string>

#include "engine/json/mapping.h"
#include "model/satellites/footprint.h"

namespace src::utils {

struct CoordinateReader {
    /// A longitude and a latitude, both numbers or both texts; further elements are ignored. Throws FormatError.
    static kav::model::Coordinate ReadCoordinate(engine::json::Value data);
};

}  // namespace src::utils

namespace kav::utils {

/// Reads a pair, forgiving stray decimal points in its texts.
class CoordinateConverter final : public engine::json::ConverterOf<model::Coordinate> {
public:
    model::Coordinate read(engine::json::Value value) const override;

    /// Without every "." but the first.
    static std::string MakeValidValue(std::string_view rawValue);
};

/// Reads a GeoJSON MultiPolygon whose polygons have no holes.
class FootprintGeometryConverter final : public engine::json::ConverterOf<model::Geometry> {
public:
    static constexpr float POLYGON_CLOSING_MAX_SEGMENT_LENGTH = 1;  ///< Degrees.

    FootprintGeometryConverter() = default;
    /// Takes a ring written as a text of `mark` and a number from that place in `rings`, which CompactRings read
    /// ahead, and each once.
    FootprintGeometryConverter(std::vector<std::vector<model::Coordinate>>* rings, std::string mark)
        : _rings(rings), _mark(std::move(mark)) {}

    model::Geometry read(engine::json::Value value) const override;

    static model::Polygon parsePolygon(engine::json::Value json);
    /// Appends the way back to the first point, in steps of about the longest segment.
    static void closePolygon(std::vector<model::Coordinate>& coordinates);

private:
    std::optional<model::Polygon> takeRing(engine::json::Value polygon) const;

    std::vector<std::vector<model::Coordinate>>* _rings = nullptr;
    std::string _mark;
};

/// Both converters, for the footprints' documents and the fibre network's.
engine::json::Converters geometryConverters();

}  // namespace kav::utils
