#pragma once

#include "services/content/content_tasks.h"

namespace kav::services::kavResourceAccessor {

/// A source of the fleet's document and of the footprints' geometry documents. Main thread only.
class JSONAccessor {
public:
    virtual ~JSONAccessor() = default;

    virtual TextTask GetSatellitesJSON() = 0;
    virtual TextTask GetGeoJSON(const model::FootprintResource& geojson) = 0;
};

using JSONAccessorPtr = std::shared_ptr<JSONAccessor>;

/// Both operations throw when they cannot write. `WriteGeoJSON` is safe from a worker.
class WriteableJSONAccessor {
public:
    virtual ~WriteableJSONAccessor() = default;

    virtual void WriteSatelliteJSON(const std::string& json) = 0;
    /// An absent text writes nothing.
    virtual void WriteGeoJSON(const model::OptionalText& json, const model::FootprintResource& geojson) = 0;
};

}  // namespace kav::services::kavResourceAccessor
