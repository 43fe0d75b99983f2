/*
 * Narrows teleports, satellites and footprints to those that suit a path request, each filter
 * giving its list through a task. Teleports are judged by feature and by distance from the source,
 * if there is one, and satellites by band. Footprints are first sifted by what their descriptions
 * say; only the survivors' geometries are loaded and tested against the end coordinate. The
 * filters work on copies, so the caller's lists stay as they were.
 */
#include "services/path/path_filters.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/errors.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"

namespace kav::services::path {

using halcyra::async::Tasks;
using search::SearchBand;
using namespace model;

namespace {

constexpr auto VIDEO_ONLY = "video";

// Takes the list by value and gives back the same copy, with the survivors in their old order. The
// predicate gets the object and not the pointer, so no entry may be null.
template <class List, class Predicate>
List keep(List inputs, Predicate passes) {
    std::erase_if(inputs, [&](const auto& input) { return !passes(*input); });
    return inputs;
}

// Bands without a counterpart here become `ALL`, which the footprint filter compares for equality
// like any other value.
SearchBand searchBandOf(const FootprintInfo& footprint) {
    switch (footprint.getBand()) {
        case FootprintBand::KU: return SearchBand::KU_BAND;
        case FootprintBand::KA: return SearchBand::KA_BAND;
        case FootprintBand::C: return SearchBand::C_BAND;
        default: return SearchBand::ALL;
    }
}

}  // namespace

TeleportPathFilter::ListTask TeleportPathFilter::Filter(const List& inputs,
                                                        const PathRequestParameters& parameters) const {
    // Everything is captured by value, because the task may run after this call has returned and
    // its reference parameters have gone.
    return Tasks::create([teleportUtils = _teleportUtils, inputs, parameters] {
        const std::optional<Coordinate>& source = parameters.SourceCoordinate();
        // Measured over the whole input list, before any teleport is dropped. With the nearest at
        // 20 degrees, teleports up to 26 pass; without a source the 0 is never compared, as the
        // distance test is skipped.
        const float reach = source ? utils::TeleportUtils::CalculateReferenceDistance(inputs, *source) : 0;
        return keep(inputs, [&](const Teleport& teleport) {
            return teleport.feature != VIDEO_ONLY &&
                   (!source || teleport.coordinate().degreeDistance(*source) <= reach) &&
                   teleportUtils->FeatureMatch(teleport, parameters.Feature());
        });
    });
}

SatellitePathFilter::ListTask SatellitePathFilter::Filter(const List& inputs,
                                                          const PathRequestParameters& parameters) const {
    // The band's title is looked up here, so the task needs only that string. One matching band is
    // enough, and a satellite without bands is dropped.
    return Tasks::create([inputs, title = search::SearchBandExtension::GetTitle(parameters.Band())] {
        return keep(inputs, [&](const Satellite& satellite) {
            return std::any_of(satellite.bands.begin(), satellite.bands.end(),
                               [&](const Band& band) { return band.title == title; });
        });
    });
}

FootprintInfoPathFilter::ListTask FootprintInfoPathFilter::Filter(const List& inputs,
                                                                  const PathRequestParameters& parameters) const {
    // These tests need no geometry, so they run first and spare loading the coverage of footprints
    // that would be dropped anyway.
    const List candidates = keep(inputs, [&](const FootprintInfo& footprint) {
        return footprint.feature != VIDEO_ONLY && searchBandOf(footprint) == parameters.Band() &&
               search::SearchFeatureExtension::Match(parameters.Feature(), footprint.feature);
    });
    const auto load = [repository = _dataRepository](const FootprintInfoPtr& info) {
        return repository->getFootprint(info);
    };
    // The candidates travel along by copy because the geometries come back without their
    // descriptions: entry `i` of one must belong to entry `i` of the other.
    const auto keepCovering = [candidates, footprintUtils = _footprintUtils,
                               place = parameters.EndCoordinate()](const std::vector<FootprintPtr>& geometries) {
        List covering;
        for (size_t i = 0; i < candidates.size(); ++i) {
            // The content has it, so it could not be read: saying that it covers nothing would be a guess.
            if (!geometries[i] && candidates[i]->geojson)
                throw core::IoError(
                    fmt::format("The coverage {} could not be loaded", candidates[i]->name.value_or("")));
            // A null geometry gets this far only when the description has no `geojson`; such a
            // footprint is left out quietly, whereas the throw above gives up the whole list.
            if (geometries[i] && footprintUtils->IsPointInside(place.longitude, place.latitude, *geometries[i]))
                covering.push_back(candidates[i]);
        }
        return covering;
    };
    return Tasks::continueWith(Tasks::map(candidates, load), keepCovering);
}

DefaultPathServiceFilters::DefaultPathServiceFilters(std::shared_ptr<KAVDataRepository> dataRepository,
                                                     std::shared_ptr<utils::FootprintUtilsWrapper> footprintUtils,
                                                     std::shared_ptr<utils::TeleportUtilsWrapper> teleportUtils)
    : _teleportFilter(std::move(teleportUtils)),
      _footprintInfoFilter(std::move(dataRepository), std::move(footprintUtils)) {}

void DefaultPathServiceFilters::describe(tarvo::Description<DefaultPathServiceFilters>& type) {
    type.constructor<KAVDataRepository, utils::FootprintUtilsWrapper, utils::TeleportUtilsWrapper>(
        "dataRepository", "footprintUtils", "teleportUtils");
}

}  // namespace kav::services::path
