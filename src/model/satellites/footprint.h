#pragma once

#include <vector>

#include "model/common/coordinate.h"

/// A footprint's geometry document. Nothing changes it once it is read, so worker threads may share it.
namespace kav::model::inline satellites {

/// One ring, as the document has it: neither closed nor reoriented.
struct Polygon {
    explicit Polygon(std::vector<Coordinate> coordinates) : coordinates(std::move(coordinates)) {}

    std::vector<Coordinate> coordinates;
};

struct Geometry {
    std::vector<Polygon> polygons;

    /// A geometry has no keys of its own: only FootprintGeometryConverter reads it.
    void mapKeys(engine::json::Keys&) {}
};

struct FeatureProperties {
    /// The position of a polygon in the feature's geometry.
    struct PolygonReference {
        OptionalText index;

        /// Throws when the text is missing or no integer.
        int getIndex() const;
        void mapKeys(engine::json::Keys& keys);
    };

    OptionalText name;
    OptionalText desig;
    OptionalText gis_area;
    OptionalText icun_cat;
    std::vector<PolygonReference> largest_footprint;  ///< The polygons that form the main coverage.

    void mapKeys(engine::json::Keys& keys);
};

struct KAVFeature {
    FeatureProperties properties;
    Geometry geometry;

    void mapKeys(engine::json::Keys& keys);
};

/// A text at a place.
struct KAVLabel {
    Coordinate coordinates;
    OptionalText value;

    void mapKeys(engine::json::Keys& keys);
};

struct Footprint {
    OptionalText type;
    std::vector<KAVLabel> labels;         ///< Titles; the first is the footprint's centre.
    std::vector<KAVLabel> signal_marker;  ///< Signal levels.
    std::vector<KAVFeature> features;

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav::model::inline satellites
