/*
 * Combines document sources into one by wrapping accessors in other accessors. StoringJSONAccessor
 * writes what its source gives, PrioritizeJSONAccessor tries a list in order, and FallbackAccessor
 * pairs two. Storing is a side effect that must not disturb the answer, so its errors end in the
 * log, whereas a fleet that fails its check in the prioritised list is an error that moves the
 * search on. Footprints are checked only on their way to the store.
 */
#include "services/content/json/json_chain.h"

#include "async/priotized_task.h"
#include "infrastructure/logging/logger.h"
#include "model/satellites/footprint_info.h"
#include "services/content/document/documents.h"
#include "services/content/fallback_task.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor {

using halcyra::logging::LogManager;
using model::FootprintResource;
using model::OptionalText;

namespace {

auto& storingLogger = LogManager::GetLogger<StoringJSONAccessor>();
auto& prioritizeLogger = LogManager::GetLogger<PrioritizeJSONAccessor>();

/// `json` as it is, once `store` has had it.
OptionalText passedOn(const OptionalText& json, const std::function<void(const std::string&)>& store) {
    // The check and the write both happen inside store, so an exception from either is logged here
    // and the text still goes on. An absent text skips store altogether.
    try {
        if (json) store(*json);
    } catch (const std::exception&) {
        storingLogger.Warn("Document not stored : {0}", std::current_exception());
    }
    return json;
}

// The prioritised task drops the exceptions, and nobody else would say why a source that answered was passed over.
void requireFleetAloud(std::string_view json) {
    try {
        documents::requireFleet(json);
    } catch (const core::FormatError&) {
        prioritizeLogger.Warn("Source passed over : {0}", std::current_exception());
        // Thrown on so that the source counts as failed and the next one is asked; swallowing it
        // would let the bad text through as the answer.
        throw;
    }
}

}  // namespace

StoringJSONAccessor::StoringJSONAccessor(JSONAccessorPtr accessor, std::shared_ptr<WriteableJSONAccessor> writeAccessor,
                                         std::shared_ptr<utils::RoutineExecutor> routineExecutor)
    : _getAccessor(std::move(accessor)),
      _writeAccessor(std::move(writeAccessor)),
      _routineExecutor(std::move(routineExecutor)) {}

void StoringJSONAccessor::describe(tarvo::Description<StoringJSONAccessor>& type) {
    type.constructor<JSONAccessor, WriteableJSONAccessor, utils::RoutineExecutor>("accessor", "writeAccessor",
                                                                                  "routineExecutor");
}

TextTask StoringJSONAccessor::GetSatellitesJSON() {
    const auto store = [writer = _writeAccessor](const std::string& json) {
        // Has to come before the write: a text that is no fleet throws here, and the fleet already
        // stored stays as it is.
        documents::requireFleet(json);
        writer->WriteSatelliteJSON(json);
    };
    // Unlike a footprint, the fleet is stored without a worker. The writer may keep state about
    // the fleet, as DiskJSONAccessor does with its digest, and that state has no lock.
    return Tasks::continueWith(_getAccessor->GetSatellitesJSON(),
                               [store](const OptionalText& json) { return passedOn(json, store); });
}

// Checking and writing a footprint of a few megabytes takes tens of milliseconds, which the frame in which it comes has
// not to spare. The writer keeps no state of its own for footprints, and each file is written in one piece.
TextTask StoringJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    // Runs on a worker, so it holds its own copy of the resource and a share in the writer, and
    // must not touch members of this accessor.
    const auto store = [writer = _writeAccessor, geojson](const std::string& json) {
        documents::requireFootprint(json);
        writer->WriteGeoJSON(json, geojson);
    };
    return continuedAway(
        _getAccessor->GetGeoJSON(geojson), [store](const OptionalText& json) { return passedOn(json, store); },
        _routineExecutor);
}

PrioritizeJSONAccessor::PrioritizeJSONAccessor(std::vector<JSONAccessorPtr> accessors)
    : _accessors(std::move(accessors)) {}

void PrioritizeJSONAccessor::describe(tarvo::Description<PrioritizeJSONAccessor>& type) {
    type.constructor<std::vector<JSONAccessorPtr>>("accessors");
}

TextTask PrioritizeJSONAccessor::GetSatellitesJSON() {
    // The check is part of the operation, so it is applied to each source's answer separately.
    // With three sources of which the first gives a broken fleet, the second is asked and the
    // third is left alone if the second's text passes.
    return inTurn([](JSONAccessor& accessor) { return checked(accessor.GetSatellitesJSON(), requireFleetAloud); });
}

TextTask PrioritizeJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    return inTurn([geojson](JSONAccessor& accessor) { return accessor.GetGeoJSON(geojson); });
}

TextTask PrioritizeJSONAccessor::inTurn(const std::function<TextTask(JSONAccessor&)>& operation) const {
    using Prioritized = halcyra::async::PriotizedTask<OptionalText>;
    std::vector<Prioritized::Factory> factories;
    factories.reserve(_accessors.size());
    // Each source becomes a factory, not a task, so its request is not made before its turn.
    // madeNow turns an exception from the call itself, such as a URL without a file name, into a
    // failure of that source alone. The factories share ownership of the accessors and may outlive
    // this object.
    for (const JSONAccessorPtr& accessor : _accessors)
        factories.emplace_back([accessor, operation] { return madeNow([&] { return operation(*accessor); }); });
    return std::make_shared<Prioritized>(std::move(factories));
}

FallbackAccessor::FallbackAccessor(JSONAccessorPtr primaryAccessor, JSONAccessorPtr fallbackAccessor)
    : _primaryAccessor(std::move(primaryAccessor)), _fallbackAccessor(std::move(fallbackAccessor)) {}

TextTask FallbackAccessor::GetSatellitesJSON() {
    return withFallback(_primaryAccessor->GetSatellitesJSON(),
                        [fallback = _fallbackAccessor] { return fallback->GetSatellitesJSON(); });
}

TextTask FallbackAccessor::GetGeoJSON(const FootprintResource& geojson) {
    // The resource is copied into the factory, because the reference may be gone by the time the
    // first task fails.
    return withFallback(_primaryAccessor->GetGeoJSON(geojson),
                        [fallback = _fallbackAccessor, geojson] { return fallback->GetGeoJSON(geojson); });
}

}  // namespace kav::services::kavResourceAccessor
