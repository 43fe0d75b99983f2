/*
 * Feeds arbitrary text to the readers of the application's JSON documents and then uses the
 * results much as a caller would. Most readers first deserialize, some after a check of the raw
 * text, and then walk the objects, where places must be finite, mesh indices in range and cache
 * paths within their folder. Steps that may fail for a single item are wrapped in attempt, apart
 * from those that must succeed. The last reader takes raw floats, to reach the surface builder
 * without any JSON.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/mesh.h"
#include "fuzz/entry_points.h"
#include "model/json/geometry_converters.h"
#include "model/json/json_serializer.h"
#include "model/places/connections.h"
#include "model/places/office.h"
#include "model/satellites/channel.h"
#include "model/settings/application_settings.h"
#include "model/settings/deployment.h"
#include "services/content/config/kav_server_config.h"
#include "services/content/document/assemblers.h"
#include "services/content/document/documents.h"
#include "services/content/document/satellite_lists.h"
#include "services/content/network/content_urls.h"
#include "services/content/storage/cache_paths.h"
#include "services/geocoding/google_maps_geo_coding_service.h"
#include "services/geometry/footprint_utils.h"
#include "view/globe/footprints/footprint_lines_view.h"
#include "view/globe/footprints/footprint_surface.h"
#include "view/globe/footprints/footprints_manager.h"
#include "view/globe/lines/surface_points.h"

namespace fuzz {

using namespace kav::model;
using namespace kav::services::kavResourceAccessor;
using namespace kav::view::orbitalPage::footprints;
using kav::services::geocoding::googleMaps::GoogleMapsGeoCodingService;

namespace {

constexpr int EARTH_LEVEL = 3;
constexpr int EARTH_TESSELATION = 8;

template <class Document>
std::shared_ptr<Document> deserialize(std::string_view json) {
    auto document = kav::utils::JsonSerializer::Deserialize<Document>(json, kav::utils::geometryConverters());
    // Input such as a bare null can leave no document, and the callers dereference the result
    // without asking.
    core::required(document, "The document");
    return document;
}

void checkPlace(Coordinate place) {
    ensure(std::isfinite(place.longitude) && std::isfinite(place.latitude), "a place is finite");
}

void checkMesh(const engine::Mesh& mesh) {
    for (const engine::Vector3& vertex : mesh.vertices())
        ensure(std::isfinite(vertex.x + vertex.y + vertex.z), "a vertex is finite");
    // The cast makes a negative index huge, so a single comparison covers both ends of the range.
    for (const auto index : mesh.triangles())
        ensure(static_cast<size_t>(index) < mesh.vertices().size(), "an index names a vertex");
}

void fill(const Polygon& polygon) {
    for (const auto& level : FootprintSurface::buildMeshes(polygon, EARTH_LEVEL, EARTH_TESSELATION))
        checkMesh(*level.mesh.createMesh());
}

// A path has exactly two slashes, so an identifier that brings its own adds a third and fails. A
// last part of two dots would name the folder above.
void checkCachePath(const std::string& path) {
    ensure(std::count(path.begin(), path.end(), '/') == 2 && !path.ends_with("/.."), "a file stays in the cache");
}

void use(const Satellite& satellite) {
    // Only the longitude is under test here; the latitude of 0 just completes the coordinate.
    checkPlace({satellite.longitude(), 0});
    satellite.formatCompleteOrbitalPosition();
    satellite.searchableTexts();
    attempt([&] { satellite.getLaunchDate(); });
    for (const FootprintInfoPtr& footprint : satellite.footprints) {
        footprint->getBand();
        if (footprint->geojson) attempt([&] { checkCachePath(cachePaths::ofGeoJson(*footprint->geojson)); });
        if (footprint->image) attempt([&] { checkCachePath(cachePaths::ofImage(*footprint->image)); });
    }
}

// Starts from the type's defaults, on top of which the JSON is laid.
template <class Settings>
Settings overwritten(std::string_view json) {
    Settings settings;
    engine::json::overwrite(json, settings);
    return settings;
}

}  // namespace

void readFleet(std::string_view json) {
    documents::requireFleet(json);
    const auto document = deserialize<dto::SatelliteJSONDTO>(json);
    // Satellites and teleports are assembled from the same document, each by its own assembler.
    for (const SatellitePtr& satellite : assemblers::SatelliteAssembler::standalone().WriteSatelliteList(*document))
        use(*satellite);
    for (const TeleportPtr& teleport : assemblers::TeleportAssembler().WriteTeleportList(*document)) {
        checkPlace(teleport->coordinate());
        attempt([&] { teleport->Status(); });
    }
}

void readStoredSatellites(std::string_view json) {
    using kav::utils::JsonSerializer;
    const auto satellites = deserialize<std::vector<SatellitePtr>>(JsonSatellitesFieldExtractor::extract(json));
    // The input itself may differ in spacing or order, so the first output is the reference:
    // reading it and writing it again must give the same text.
    const std::string stored = JsonSerializer::Serialize(*satellites);
    const auto again = JsonSerializer::Deserialize<std::vector<SatellitePtr>>(stored);
    ensure(again && JsonSerializer::Serialize(*again) == stored, "the stored list reads back the same");
}

void readOffices(std::string_view json) {
    const auto offices = deserialize<Offices>(json);
    for (const OfficePtr& office : *offices) attempt([&] { checkPlace(office->coordinate()); });
}

void readConnections(std::string_view json) {
    const auto connections = deserialize<Connections>(json);
    kav::view::utils::LineMeshBuilder builder;
    // All paths go into one builder, so the indices are checked across the joined mesh and not for
    // each line alone.
    for (const KAVPath& path : connections->paths) builder.addPoints(kav::view::utils::surfacePoints(path.coordinates));
    checkMesh(*builder.buildMesh());
}

void readChannels(std::string_view json) {
    documents::requireChannels(json);
    const auto info = deserialize<SatelliteChannelsInfo>(json);
    // The list is optional and value() throws without one, which is why requireChannels looks at
    // the text first. A channel without a logo passes an empty address on.
    for (const Channel& channel : info->channels.value())
        attempt([&] { cachePaths::ofIcon(urls::requireWeb(channel.logo_url.value_or(""))); });
}

void readVisibleSatellites(std::string_view json) {
    documents::readVisibleSatellites(std::string(json));
}

void readGeocoding(std::string_view json) {
    for (const auto& result : GoogleMapsGeoCodingService::parseResult(std::string(json))->items())
        checkPlace(result->coordinate());
}

// The same text is laid over four unrelated types, so one input tries the fields of each.
void readSettings(std::string_view json) {
    overwritten<kav::ApplicationSettings>(json);
    overwritten<kav::Deployment>(json);
    overwritten<GoogleMapsGeoCodingService::Values>(json);
    const auto server = overwritten<config::KAVServerConfig>(json);
    attempt([&] { server.localDataExpirationDelay(); });
    // The name contains a space, which the address has to carry in some form.
    attempt([&] { urls::ofChannels(server.satelliteChannelsUrl(), "KAV 7"); });
    attempt([&] { urls::ofVisibleSatellites(server.visibleSatellitesUrl(), {2.35f, 48.86f}); });
}

void readFootprint(std::string_view json) {
    documents::requireFootprint(json);
    const auto footprint = deserialize<Footprint>(json);
    attempt([&] { kav::utils::FootprintUtils::IsPointInside(2, 3, *footprint); });
    // A footprint may have no centre, in which case a default coordinate is checked instead.
    attempt([&] { checkPlace(FootprintsManager::getFootprintCenter(*footprint).value_or(Coordinate())); });

    // The outlines and the filled surfaces are built by separate code from the same footprint, so
    // the meshes of both are checked, level by level.
    for (const auto& level : FootprintLinesView::createLinesMeshes(*footprint).levels)
        checkMesh(*FootprintLinesView::builderOf(level.lines).buildMesh());
    for (const Polygon* polygon : mainCoverageOf(*footprint)) fill(*polygon);
}

void readFootprintRing(std::string_view floats) {
    std::vector<Coordinate> ring;
    // Each pass takes two floats, eight bytes, off the front; 20 bytes give two coordinates and
    // leave four unread. The bytes are copied because the view need not be aligned for floats. No
    // value is filtered, so NaN and infinity reach the polygon, as does a ring with no points.
    for (float pair[2]; floats.size() >= sizeof pair; floats.remove_prefix(sizeof pair)) {
        std::memcpy(pair, floats.data(), sizeof pair);
        ring.emplace_back(pair);
    }
    fill(Polygon(std::move(ring)));
}

}  // namespace fuzz
