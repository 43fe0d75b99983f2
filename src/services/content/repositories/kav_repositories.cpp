/*
 * Provides three layers of one repository interface. DefaultKAVRepository fetches JSON and has it
 * parsed through the routine executor. DependenciesManagementKAVRepository wraps a repository,
 * tries stored footprints before asking it, and starts preloading files when the fleet arrives.
 * MemoryKAVRepository wraps a repository and keeps the fleet after the first success. The wrappers
 * know their inner layer only as a KAVRepository.
 */
#include "services/content/repositories/kav_repositories.h"

#include <map>

#include "async/sequential_task.h"
#include "async/task_executor.h"
#include "infrastructure/logging/logger.h"
#include "model/json/json_serializer.h"
#include "services/content/document/documents.h"
#include "services/content/fallback_task.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor::repositories {

using namespace model;
using assemblers::SatelliteAssembler;
using assemblers::TeleportAssembler;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<DependenciesManagementKAVRepository>();

// Drops satellites that are deleted or not geostationary and sorts the rest by longitude, the
// order on which grouping into orbital positions relies. A multimap keeps satellites that share a
// longitude, in their input order: A at 19.2, B at 13 and C at 19.2 come out as B, A, C.
std::vector<SatellitePtr> shownFromWestToEast(const std::vector<SatellitePtr>& satellites) {
    std::multimap<float, SatellitePtr> byLongitude;
    for (const SatellitePtr& satellite : satellites)
        if (!satellite->deleted && satellite->isGeostationary()) byLongitude.emplace(satellite->longitude(), satellite);

    std::vector<SatellitePtr> shown;
    shown.reserve(byLongitude.size());
    for (const auto& entry : byLongitude) shown.push_back(entry.second);
    return shown;
}

// Stricter than documents::readFootprint: a stored footprint without geometry becomes an error,
// because it takes a failure to make readFootprint below turn to its fallback.
FootprintPtr readStoredFootprint(const OptionalText& json) {
    FootprintPtr footprint = documents::readFootprint(json);
    if (!documents::hasGeometry(footprint)) throw core::FormatError("The stored footprint is damaged");
    return footprint;
}

}  // namespace

DefaultKAVRepository::DefaultKAVRepository(JSONAccessorPtr accessor,
                                           std::shared_ptr<SatelliteAssembler> satelliteAssembler,
                                           std::shared_ptr<TeleportAssembler> teleportAssembler,
                                           std::shared_ptr<utils::RoutineExecutor> routineExecutor)
    : _jsonAccessor(std::move(accessor)),
      _satelliteAssembler(std::move(satelliteAssembler)),
      _teleportAssembler(std::move(teleportAssembler)),
      _routineExecutor(std::move(routineExecutor)) {}

void DefaultKAVRepository::describe(tarvo::Description<DefaultKAVRepository>& type) {
    // The names stand in the order of the constructor's parameters, as do the types; keep the
    // three lists in step.
    type.constructor<JSONAccessor, SatelliteAssembler, TeleportAssembler, utils::RoutineExecutor>(
        "accessor", "satelliteAssembler", "teleportAssembler", "routineExecutor");
}

// Reading the fleet and making its satellites takes milliseconds, which the frame in which it comes has not to spare.
TaskPtr<KAVData> DefaultKAVRepository::GetSatellites() {
    // Captures the assemblers themselves and not `this`, so the conversion does not depend on the
    // repository still being there when it runs.
    const auto convert = [satellites = _satelliteAssembler, teleports = _teleportAssembler](const OptionalText& json) {
        // Two different failures are told apart from success here: the first check catches an
        // absent text, the one on the next line a text that reads as null.
        const auto read = utils::JsonSerializer::Deserialize<dto::SatelliteJSONDTO>(core::required(json, "The fleet"));
        const dto::SatelliteJSONDTO& document = core::required(read, "The fleet");
        // Both lists come from the same document, so satellites and teleports cannot stem from
        // different versions of it.
        return KAVData{.Satellites = shownFromWestToEast(satellites->WriteSatelliteList(document)),
                       .Teleports = teleports->WriteTeleportList(document)};
    };
    return continuedAway(_jsonAccessor->GetSatellitesJSON(), convert, _routineExecutor);
}

// So is reading a footprint of a few megabytes.
TaskPtr<FootprintPtr> DefaultKAVRepository::GetFootprint(const FootprintInfoPtr& footprintInfo) {
    // A null footprint throws from the call itself, not through the task. A footprint without
    // geometry is no error and gives a null result at once, with nothing read.
    const auto& geojson = core::required(footprintInfo, "The footprint").geojson;
    if (!geojson) return succeededWith(FootprintPtr());
    return continuedAway(_jsonAccessor->GetGeoJSON(*geojson), &documents::readFootprint, _routineExecutor);
}

DependenciesManagementKAVRepository::DependenciesManagementKAVRepository(
    std::shared_ptr<KAVRepository> repository, std::shared_ptr<DiskAssetAccessor> assetAccessor,
    JSONAccessorPtr jsonAccessor, std::shared_ptr<utils::RoutineExecutor> routineExecutor)
    : _repository(std::move(repository)),
      _assetAccessor(std::move(assetAccessor)),
      _jsonAccessor(std::move(jsonAccessor)),
      _routineExecutor(std::move(routineExecutor)) {}

void DependenciesManagementKAVRepository::describe(tarvo::Description<DependenciesManagementKAVRepository>& type) {
    type.constructor<KAVRepository, DiskAssetAccessor, JSONAccessor, utils::RoutineExecutor>(
        "repository", "assetAccessor", "jsonAccessor", "routineExecutor");
}

// The data is passed on unchanged as soon as it comes, without waiting for the files. Each fleet
// that arrives through here starts a preload, so a layer that remembers the fleet belongs outside
// this one.
TaskPtr<KAVData> DependenciesManagementKAVRepository::GetSatellites() {
    return Tasks::continueWith(_repository->GetSatellites(), [self = handleOf(this)](const KAVData& data) {
        self->startPreloading(data.Satellites);
        return data;
    });
}

TaskPtr<FootprintPtr> DependenciesManagementKAVRepository::GetFootprint(const FootprintInfoPtr& footprintInfo) {
    const auto& geojson = core::required(footprintInfo, "The footprint").geojson;
    // Without geometry there is no URL to file the read under, so the wrapped repository answers
    // directly.
    if (!geojson) return _repository->GetFootprint(footprintInfo);

    // Which read a task joins is settled when it starts.
    return madeAtStart([self = handleOf(this), footprintInfo, url = geojson->url.value_or("")] {
        // One generator is kept per URL, made at the first request and left in the map. A preload
        // and a viewer that want the same URL at the same time therefore share one read.
        auto read = self->_footprintReads.find(url);
        if (read == self->_footprintReads.end()) {
            // The loader is stored in this object's own map, so it takes a plain pointer: an
            // owning handle there would keep the object alive through itself. The footprint is
            // captured by value because the loader outlives this call.
            const auto load = [owner = self.get(), footprintInfo] { return owner->readFootprint(footprintInfo); };
            read = self->_footprintReads.try_emplace(url, load).first;
        }
        return read->second.GetTask();
    });
}

// Tries the stored copy first and asks the wrapped repository when that copy cannot be read or has
// no geometry. The footprint must have a geojson, which is dereferenced unchecked; GetFootprint
// sends others elsewhere.
TaskPtr<FootprintPtr> DependenciesManagementKAVRepository::readFootprint(const FootprintInfoPtr& footprintInfo) {
    const auto& geojson = footprintInfo->geojson;
    const TextTask stored = madeNow([&] { return _jsonAccessor->GetGeoJSON(*geojson); });
    // The fallback may run after this method has returned, so it holds its own copies of the two
    // pointers.
    return withFallback(continuedAway(stored, &readStoredFootprint, _routineExecutor),
                        [repository = _repository, footprintInfo] { return repository->GetFootprint(footprintInfo); });
}

// A satellite's files are put in line when its turn comes: the tasks of some six hundred files, made at once, would
// lengthen the frame in which the fleet comes by milliseconds.
void DependenciesManagementKAVRepository::startPreloading(const std::vector<SatellitePtr>& satellites) {
    // The list follows the order of the satellites given, and a single sequence runs them one
    // after another, so files are not all requested together.
    std::vector<TaskPtr<>> tasks;
    tasks.reserve(satellites.size());
    for (const SatellitePtr& satellite : satellites)
        tasks.push_back(madeAtStart([self = handleOf(this), satellite] { return self->preloadFiles(*satellite); }));
    halcyra::async::TaskExecutor::start(std::make_shared<halcyra::async::SequentialTask<>>(std::move(tasks)), false);
}

// Lines up each footprint's geometry, thumbnail and image, skipping those it lacks: two complete
// footprints make six tasks. The geometry goes through GetFootprint, so it shares reads with other
// requests, and its parsed result is dropped.
TaskPtr<> DependenciesManagementKAVRepository::preloadFiles(const Satellite& satellite) {
    std::vector<TaskPtr<>> tasks;
    for (const FootprintInfoPtr& footprint : satellite.footprints) {
        // Wrapped once more so that GetFootprint is called when this file's turn comes, not while
        // the list is being built.
        if (footprint->geojson)
            tasks.push_back(madeAtStart(
                [self = handleOf(this), footprint] { return Tasks::toUntype(self->GetFootprint(footprint)); }));
        if (footprint->thumbnail) tasks.push_back(preloadImage(*footprint->thumbnail));
        if (footprint->image) tasks.push_back(preloadImage(*footprint->image));
    }
    return std::make_shared<halcyra::async::SequentialTask<>>(std::move(tasks));
}

// One picture with a bad address must not cost the whole fleet.
TaskPtr<> DependenciesManagementKAVRepository::preloadImage(const FootprintImage& image) {
    // Covers errors thrown while the task is being made. The finished task returned in its place
    // lets the sequence go on to the next file; an error during the download itself does not pass
    // through this catch.
    try {
        return _assetAccessor->PreloadTexture(image);
    } catch (const core::Error&) {
        logger.Warn("Image not preloaded : {0}", std::current_exception());
        return succeeded();
    }
}

MemoryKAVRepository::MemoryKAVRepository(std::shared_ptr<KAVRepository> repository)
    : _repository(std::move(repository)) {}

void MemoryKAVRepository::describe(tarvo::Description<MemoryKAVRepository>& type) {
    type.constructor<KAVRepository>("repository");
}

// Requests made before the first fleet has arrived each go to the wrapped repository. A failure
// leaves _data empty, so the next request tries again; after a success the kept copy answers
// without another load.
TaskPtr<KAVData> MemoryKAVRepository::GetSatellites() {
    if (_data) return succeededWith(*_data);
    // emplace replaces whatever is there, so when two early loads overlap, the one that finishes
    // last is kept.
    return Tasks::continueWith(_repository->GetSatellites(),
                               [self = handleOf(this)](const KAVData& data) { return self->_data.emplace(data); });
}

// Footprints are not remembered in this layer; every request goes on to the wrapped repository.
TaskPtr<FootprintPtr> MemoryKAVRepository::GetFootprint(const FootprintInfoPtr& footprintInfo) {
    return _repository->GetFootprint(footprintInfo);
}

}  // namespace kav::services::kavResourceAccessor::repositories
