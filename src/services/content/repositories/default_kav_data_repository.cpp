/*
 * Serves the fleet's data from two shared loads. Satellites and teleports are cut from one
 * KAVData, and orbital positions are grouped from the satellites, so those three rest on the same
 * load, while offices have their own. Footprints are passed on to the object repository. The
 * shared loads are asked for when a task starts, which lets overlapping requests join.
 */
#include "services/content/repositories/default_kav_data_repository.h"

#include <algorithm>

#include "core/text.h"
#include "model/json/json_serializer.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/orbital_position.h"
#include "model/settings/deployment.h"
#include "services/content/document/documents.h"
#include "services/content/task_building.h"

namespace kav::model::inline satellites {

using services::handleOf;
using services::madeAtStart;
using services::TaskPtr;
using services::Tasks;

namespace {

// Makes one position of each run of equal longitudes in a single pass, so the input must be
// sorted: 13, 13, 19.2 gives two positions, but 13, 19.2, 13 would give three. Longitudes are
// compared exactly, so 19.2 and 19.25 stay apart. An empty list gives no positions.
OrbitalPositionsPtr groupByLongitude(const SatellitesPtr& satellites) {
    std::vector<OrbitalPositionPtr> positions;
    for (auto first = satellites->begin(); first != satellites->end();) {
        const float longitude = (*first)->longitude();
        // Starting after `first` puts at least one satellite in each group, so the loop moves
        // forward every time.
        const auto next = std::find_if(first + 1, satellites->end(),
                                       [&](const SatellitePtr& other) { return other->longitude() != longitude; });
        // The parentheses matter: they copy the range, whereas braces would make a vector of two
        // iterators.
        positions.push_back(std::make_shared<OrbitalPosition>(std::vector(first, next)));
        first = next;
    }
    return std::make_shared<OrbitalPositions>(std::move(positions));
}

OfficesPtr parseOffices(const OptionalText& json) {
    OfficesPtr offices = utils::JsonSerializer::Deserialize<Offices>(core::required(json, "The offices' document"));
    // A document may parse and still yield null. Throwing here makes that a failed load instead of
    // a null list handed to callers.
    if (!offices) throw core::FormatError("The text is not a list of offices");

    const OptionalText& hiddenName = Deployment::current().hiddenOfficeName;
    // Without a hidden name the test is false for every office and nothing is removed. Otherwise
    // the first office of that name is taken out.
    const auto hidden = std::find_if(offices->begin(), offices->end(),
                                     [&](const OfficePtr& office) { return hiddenName && office->name == hiddenName; });
    if (hidden != offices->end()) offices->offices().erase(hidden);
    return offices;
}

}  // namespace

// The loaders capture a plain `this` because they are kept in members of this same object.
// Positions are loaded through getSatellites(), so they join the fleet's load instead of starting
// a second one.
DefaultKAVDataRepository::DefaultKAVDataRepository(std::shared_ptr<KAVResourceAccessor> resourceAccessor,
                                                   std::shared_ptr<KAVRepository> objectRepository)
    : _resourceAccessor(std::move(resourceAccessor)),
      _objectRepository(std::move(objectRepository)),
      _dataTask([this] { return _objectRepository->GetSatellites(); }),
      _orbitalPositions([this] { return Tasks::continueWith(getSatellites(), &groupByLongitude); }),
      _offices([this] { return Tasks::continueWith(_resourceAccessor->loadOfficeJson(), &parseOffices); }) {}

void DefaultKAVDataRepository::describe(tarvo::Description<DefaultKAVDataRepository>& type) {
    type.constructor<KAVResourceAccessor, KAVRepository>("resourceAccessor", "objectRepository");
}

TaskPtr<SatellitesPtr> DefaultKAVDataRepository::getSatellites() {
    // Each request gets a Satellites object of its own, but the satellites in it are shared
    // pointers to the same objects, so a change to one is seen by all holders.
    return Tasks::continueWith(getData(),
                               [](const KAVData& data) { return std::make_shared<Satellites>(data.Satellites); });
}

TaskPtr<OrbitalPositionsPtr> DefaultKAVDataRepository::getOrbitalPositions() {
    return madeAtStart([self = handleOf(this)] { return self->_orbitalPositions.getValueAsync(); });
}

TaskPtr<OfficesPtr> DefaultKAVDataRepository::getOffices() {
    return madeAtStart([self = handleOf(this)] { return self->_offices.getValueAsync(); });
}

TaskPtr<TeleportsPtr> DefaultKAVDataRepository::getTeleports() {
    return Tasks::continueWith(getData(),
                               [](const KAVData& data) { return std::make_shared<Teleports>(data.Teleports); });
}

TaskPtr<FootprintPtr> DefaultKAVDataRepository::getFootprint(const FootprintInfoPtr& footprintInfo) {
    return _objectRepository->GetFootprint(footprintInfo);
}

// Takes the text by value because the repairs rewrite it. They run before parsing, in the
// deployment's order, and each one works on the result of those before it. Names must match
// exactly.
FootprintPtr DefaultKAVDataRepository::parseFootprint(std::string json, const std::string& footprintName) {
    for (const auto& repair : Deployment::current().footprintRepairs)
        if (repair.footprintName == footprintName) json = core::replaceAll(json, repair.malformed, repair.corrected);
    return services::kavResourceAccessor::documents::readFootprint(json);
}

// The generator is asked inside the task, not here, so a task made early but started late joins
// the load that is current at its start.
TaskPtr<DefaultKAVDataRepository::KAVData> DefaultKAVDataRepository::getData() {
    return madeAtStart([self = handleOf(this)] { return self->_dataTask.GetTask(); });
}

}  // namespace kav::model::inline satellites
