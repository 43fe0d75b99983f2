/*
 * Carries the terms of one path request as plain values: an optional source, a destination, a band
 * and a feature. The getters only read, so filters, sorter and path building can each work on a
 * copy.
 */
#pragma once

#include <optional>

#include "model/common/coordinate.h"
#include "services/search/search_enumerations.h"

namespace kav::services::path {

/// What the link assistant asks for.
class PathRequestParameters {
public:
    PathRequestParameters(std::optional<model::Coordinate> sourceCoordinate, model::Coordinate endCoordinate,
                          search::SearchBand band, search::SearchFeature feature)
        : _sourceCoordinate(sourceCoordinate), _endCoordinate(endCoordinate), _band(band), _feature(feature) {}
    // Without a source the rule of nearness falls away: PathComparer then ranks by ownership
    // alone.
    PathRequestParameters(model::Coordinate endCoordinate, search::SearchBand band, search::SearchFeature feature)
        : PathRequestParameters(std::nullopt, endCoordinate, band, feature) {}

    const std::optional<model::Coordinate>& SourceCoordinate() const { return _sourceCoordinate; }
    model::Coordinate EndCoordinate() const { return _endCoordinate; }
    /// One band, compared exactly: no mask.
    search::SearchBand Band() const { return _band; }
    search::SearchFeature Feature() const { return _feature; }

private:
    // Empty means that no source was given, which differs from a source at coordinate zero.
    std::optional<model::Coordinate> _sourceCoordinate;
    model::Coordinate _endCoordinate;
    search::SearchBand _band;
    search::SearchFeature _feature;
};

}  // namespace kav::services::path
