#pragma once

#include <vector>

#include "infrastructure/container/description.h"
#include "infrastructure/tasks/routine_executor.h"
#include "services/content/json/json_accessor.h"

/// The accessors that are made of other accessors.
namespace kav::services::kavResourceAccessor {

/// Stores the documents that pass through it. A text that is not the document it should be, or that cannot be written,
/// is passed on unstored, with a warning. A footprint is checked and written on a worker, and passed on at the end of a
/// frame.
class StoringJSONAccessor final : public JSONAccessor {
public:
    StoringJSONAccessor(JSONAccessorPtr accessor, std::shared_ptr<WriteableJSONAccessor> writeAccessor,
                        std::shared_ptr<utils::RoutineExecutor> routineExecutor);
    static void describe(tarvo::Description<StoringJSONAccessor>& type);

    TextTask GetSatellitesJSON() override;
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;

private:
    JSONAccessorPtr _getAccessor;
    std::shared_ptr<WriteableJSONAccessor> _writeAccessor;
    std::shared_ptr<utils::RoutineExecutor> _routineExecutor;
};

/// Asks each accessor only when all before it have failed. One whose text gives no fleet has failed.
class PrioritizeJSONAccessor final : public JSONAccessor {
public:
    explicit PrioritizeJSONAccessor(std::vector<JSONAccessorPtr> accessors);
    static void describe(tarvo::Description<PrioritizeJSONAccessor>& type);

    TextTask GetSatellitesJSON() override;
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;

private:
    TextTask inTurn(const std::function<TextTask(JSONAccessor&)>& operation) const;

    std::vector<JSONAccessorPtr> _accessors;
};

/// Not used by the application; kept for a source that stands in for another that fails.
class FallbackAccessor final : public JSONAccessor {
public:
    FallbackAccessor(JSONAccessorPtr primaryAccessor, JSONAccessorPtr fallbackAccessor);

    TextTask GetSatellitesJSON() override;
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;

private:
    JSONAccessorPtr _primaryAccessor;
    JSONAccessorPtr _fallbackAccessor;
};

}  // namespace kav::services::kavResourceAccessor
