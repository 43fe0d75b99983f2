/*
 * Answers content and geocoding requests with tasks that read their data when they run, not when
 * they are created. Content requests pass through answer(), which records the request under its
 * text and then chooses between silence, failure and a value. That text is thus the key a test
 * uses both to look up what was asked and to steer the outcome. The geocoder stands apart, with
 * its own flag for failure and no record of requests.
 */
#include "support/fleet/memory_content.h"

#include "async/tasks.h"
#include "core/errors.h"
#include "core/text.h"

namespace support {

using halcyra::async::TaskPtr;
using halcyra::async::Tasks;
using namespace kav::model;
using namespace kav::services::geocoding;
using kav::services::TextTask;
using kav::services::TextureTask;

namespace {

struct FoundPlace final : GeoCodingResult {
    explicit FoundPlace(MemoryGeocoder::Place place) : place(std::move(place)) {}

    OptionalText name() const override { return place.name; }
    Coordinate coordinate() const override { return place.coordinate; }
    std::string ToString() const override { return place.name; }

    MemoryGeocoder::Place place;
};

struct FoundPlaces final : GeoCodingResults {
    std::vector<GeoCodingResultPtr> items() const override { return places; }
    int Count() const override { return static_cast<int>(places.size()); }

    std::vector<GeoCodingResultPtr> places;
};

/// Has yet to hear from its server.
template <class T>
class Unanswered final : public halcyra::async::Task<T> {
    // Sets neither a result nor an error, so whatever waits for this task keeps waiting.
    void run() override {}
};

TextTask absentText() {
    return Tasks::create([] { return OptionalText(); });
}

}  // namespace

// The outer task notes the request when it starts, so a task that is created but never started
// leaves no trace. It then hands over to an inner task, which is either silent or fails or calls
// `value`. A request listed as both unanswered and failing stays unanswered, because that set is
// checked first.
template <class T>
TaskPtr<T> MemoryContent::answer(std::string request, std::function<T()> value) {
    return Tasks::create([this, request = std::move(request), value = std::move(value)]() -> TaskPtr<T> {
        requests.push_back(request);
        if (unanswered.contains(request)) return std::make_shared<Unanswered<T>>();
        return Tasks::create([this, request, value] {
            if (failing.contains(request)) throw core::IoError("No " + request);
            return value();
        });
    });
}

// Holds `member` by reference, so that a change made between the call and the start still shows in
// the answer. The argument must therefore outlive the task: pass a member, never a temporary.
template <class T>
TaskPtr<T> MemoryContent::answerWith(std::string request, const T& member) {
    return answer<T>(std::move(request), [&member] { return member; });
}

TaskPtr<SatellitesPtr> MemoryContent::getSatellites() {
    return answerWith("satellites", _fleet.satellites);
}

TaskPtr<OrbitalPositionsPtr> MemoryContent::getOrbitalPositions() {
    return answerWith("positions", _fleet.orbitalPositions);
}

TaskPtr<OfficesPtr> MemoryContent::getOffices() {
    return answerWith("offices", _fleet.offices);
}

TaskPtr<TeleportsPtr> MemoryContent::getTeleports() {
    return answerWith("teleports", _fleet.teleports);
}

TaskPtr<FootprintPtr> MemoryContent::getFootprint(const FootprintInfoPtr& footprintInfo) {
    // The request text uses the name, but the geometry is found by id. A footprint without a
    // geometry, such as "lost" with id 32, gives a successful answer that holds null, not an
    // error.
    return answer<FootprintPtr>("footprint " + footprintInfo->name.value(), [this, id = footprintInfo->id] {
        return _fleet.geometries.contains(id) ? _fleet.geometries.at(id) : nullptr;
    });
}

TextTask MemoryContent::loadOfficeJson() {
    // This bypasses answer(), so the request is not recorded and cannot be made to fail.
    return absentText();
}

TextTask MemoryContent::loadFootprintJson(const FootprintInfoPtr&) {
    return absentText();
}

TextTask MemoryContent::loadConnectionsJson() {
    return answerWith("connections", _fleet.connectionsJson);
}

TextTask MemoryContent::loadSatelliteChannelsJson(const std::string& satelliteId) {
    // The lookup adds an empty entry for an unknown satellite, which gives answerWith() a
    // reference to hold. Later insertions into a std::map don't move it, and a text set before the
    // task starts is still served.
    return answerWith("channels " + satelliteId, channelsJson[satelliteId]);
}

TextureTask MemoryContent::loadFootprint2DImage(const FootprintInfoPtr& footprint) {
    return answerWith("image " + footprint->name.value(), picture);
}

TextureTask MemoryContent::loadFootprint2DThumbnail(const FootprintInfoPtr& footprint) {
    return answerWith("thumbnail " + footprint->name.value(), picture);
}

TextureTask MemoryContent::loadChannelIcon(const std::string& iconUrl) {
    return answerWith("icon " + iconUrl, picture);
}

TaskPtr<MemoryContent::VisibleSatelliteIds> MemoryContent::getVisibleSatellites(Coordinate) {
    return answerWith("visible", visibleSatellites);
}

TaskPtr<GeoCodingResultsPtr> MemoryGeocoder::search(const std::string& address) {
    return Tasks::create([this, address]() -> GeoCodingResultsPtr {
        if (failing) throw core::IoError("No geocoding");
        auto found = std::make_shared<FoundPlaces>();
        // Keys in `places` must be lower case, since the address is lowered before the lookup:
        // "PARIS" finds both entries of "paris". An unknown address gives an empty result, not an
        // error.
        for (const Place& place : places[core::toLower(address)])
            found->places.push_back(std::make_shared<FoundPlace>(place));
        return found;
    });
}

}  // namespace support
