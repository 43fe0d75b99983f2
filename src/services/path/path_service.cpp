/*
 * Answers a path request by walking from the teleports to their satellites and on to the
 * footprints of those, filtering at each level and building one path for each footprint left. The
 * branches of a level are joined in order, and the full list goes to the sorter. The lists of
 * teleports and satellites stay in the service after loading, so later requests start from them at
 * once.
 */
#include "services/path/path_service.h"

#include <algorithm>

#include "infrastructure/logging/logger.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/path/path_request_filter.h"

namespace kav::services::path {

using halcyra::async::TaskPtr;
using halcyra::async::Tasks;
using namespace model;

namespace {

using Self = core::Handle<PathService>;

auto& logger = halcyra::logging::LogManager::GetLogger<PathService>();

// `entities` comes by value, so erasing leaves the caller's list whole. The result keeps the order
// of the entities, not of the ids, and an id without an entity is passed over: entities 3, 5, 7
// with ids 7, 3, 9 give 3, 7.
template <class List>
List withIds(List entities, const std::vector<int>& ids) {
    std::erase_if(entities,
                  [&](const auto& entity) { return std::find(ids.begin(), ids.end(), entity->id) == ids.end(); });
    return entities;
}

template <class List>
std::string names(const List& entities) {
    std::string text;
    for (const auto& entity : entities) text += " + " + entity->name.value_or("");
    return text;
}

std::string namesAndFeatures(const std::vector<TeleportPtr>& teleports) {
    std::string text;
    for (const TeleportPtr& teleport : teleports)
        text += core::formatText(" + {0} {1}", teleport->name, teleport->feature);
    return text;
}

/// The paths of every element, sought all at once and joined in the elements' order.
template <class T, class PathsOf>
PathsTask pathsOfEach(const std::vector<T>& elements, PathsOf pathsOf) {
    return Tasks::continueWith(Tasks::map(elements, pathsOf), [](const std::vector<Paths>& groups) {
        Paths joined;
        for (const Paths& paths : groups) joined.insert(joined.end(), paths.begin(), paths.end());
        return joined;
    });
}

/// One request's walk down the fleet. Each of its tasks carries a copy.
struct Request {
    PathRequestParameters parameters;
    std::shared_ptr<PathServiceFilters> filters;
    SatellitesPtr satellites;

    PathsTask through(const Teleports& teleports) const {
        const auto kept = filters->TeleportFilter().Filter(teleports.items(), parameters);
        // The lambda copies the whole request, because the one in GetPath is a local that may be
        // gone when this continuation runs. The copy also shares ownership of the filters.
        return Tasks::continueWithTask(kept, [*this](const std::vector<TeleportPtr>& suitable) {
            logger.Debug("[PathService] Teleports ({0}) :{1}", suitable.size(), namesAndFeatures(suitable));
            return pathsOfEach(suitable, [*this](const TeleportPtr& teleport) { return through(teleport); });
        });
    }

    PathsTask through(const TeleportPtr& teleport) const {
        logger.Debug("[PathService] Teleport : {0}", teleport->name);
        const auto candidates = withIds(satellites->items(), teleport->satellite_ids);
        const auto kept = filters->SatelliteFilter().Filter(candidates, parameters);
        // This logs the candidates before the filter has answered, whereas the teleport step logs
        // what its filter kept.
        logger.Debug("[PathService] Satellites ({0}) from {1} :{2}", candidates.size(), teleport->name,
                     names(candidates));

        return Tasks::continueWithTask(kept, [*this, teleport](const std::vector<SatellitePtr>& suitable) {
            return pathsOfEach(suitable, [*this, teleport](const SatellitePtr& one) { return through(teleport, one); });
        });
    }

    PathsTask through(const TeleportPtr& teleport, const SatellitePtr& satellite) const {
        logger.Debug("[PathService] Satellite : {0}", satellite->name);
        // A footprint must be on this satellite and in this teleport's list: a satellite with 1,
        // 2, 3 and a teleport listing 2, 3, 9 leave 2 and 3 for the filter.
        const auto candidates = withIds(satellite->footprintsWithGeoJson(), teleport->footprint_ids);
        const auto kept = filters->FootprintInfoFilter().Filter(candidates, parameters);

        return Tasks::continueWith(kept, [*this, teleport, satellite](const std::vector<FootprintInfoPtr>& covering) {
            logger.Debug("[PathService] FootprintInfos ({0}) from {1} from {2} : {3}", covering.size(), satellite->name,
                         teleport->name, names(covering));
            Paths paths;
            for (const FootprintInfoPtr& footprint : covering)
                paths.emplace_back(parameters.SourceCoordinate(), teleport, satellite, footprint,
                                   parameters.EndCoordinate());
            return paths;
        });
    }
};

}  // namespace

void PathService::describe(tarvo::Description<PathService>& type) {
    type.constructor<KAVDataRepository, PathServiceFilters>("dataRepository", "filters");
}

PathsTask PathService::GetPath(const PathRequestParameters& parameters,
                               std::shared_ptr<const PathRequestSorter> sorter) {
    // The lists are read when the lambda runs, not when it is made, since on a first request
    // load() fills them in between.
    const auto answer = [self = Self(this), parameters, sorter = std::move(sorter)]() -> PathsTask {
        // Without teleports there can be no path, so the answer is given before the sorter is
        // looked at.
        if (self->_teleports->Count() == 0) return Tasks::create([] { return Paths(); });
        const Request request{parameters, self->_filters, self->_satellites};
        return Tasks::continueWithTask(request.through(*self->_teleports), [parameters, sorter](const Paths& paths) {
            return core::required(sorter, "The sorter").Sort(paths, parameters);
        });
    };
    // Both lists are needed. Teleports without satellites mean that a load is still under way or
    // broke off halfway, and then both are loaded again.
    const PathsTask search = _teleports && _satellites ? answer() : Tasks::continueWithTask(load(), answer);

    const auto start = Tasks::create([] { logger.Debug("[PathService] Start"); });
    return Tasks::continueWith(Tasks::continueWithTask(start, [search] { return search; }), [](const Paths& paths) {
        logger.Debug("[PathService] End");
        return paths;
    });
}

TaskPtr<> PathService::load() {
    const Self self = this;
    // The satellites are asked for only once the teleports have arrived and been stored. If the
    // second step fails, `_teleports` stays set while `_satellites` does not, which is why GetPath
    // tests both.
    const auto satellites =
        Tasks::continueWithTask(_dataRepository->getTeleports(), [self](const TeleportsPtr& loaded) {
            core::required(loaded, "The list of teleports");
            self->_teleports = loaded;
            return self->_dataRepository->getSatellites();
        });
    return Tasks::continueWith(satellites, [self](const SatellitesPtr& loaded) {
        core::required(loaded, "The list of satellites");
        self->_satellites = loaded;
    });
}

}  // namespace kav::services::path
