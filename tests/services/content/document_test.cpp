/*
 * Checks how a fleet document becomes a list of satellites, how that list survives being stored as
 * JSON, and which documents are refused. assemble() reads a document and joins its lists by id,
 * and readStoredList() reads the stored form back. expectEveryField() holds the results of both to
 * the same expected values. The last tests cover cutting the satellites out of a reply and the
 * rules of the server's configuration.
 */
#include <gmock/gmock.h>

#include "core/text.h"
#include "model/json/json_serializer.h"
#include "services/content/config/kav_server_config.h"
#include "services/content/document/assemblers.h"
#include "services/content/document/documents.h"
#include "services/content/document/satellite_lists.h"
#include "support/console_watcher.h"

namespace {

using namespace kav::model;
using namespace kav::services::kavResourceAccessor;
using Direction = Satellite::LongitudeDirection;

// Carries the odd cases that the join has to settle: a null coverage area, a repeated footprint id
// and an unknown one, a geo_json id used twice, sizes that differ in case, a missing direction and
// an empty hts. Several tests derive their own documents from it by replacing text, so a change
// here reaches them too.
const std::string FLEET = R"({
  "satellites_tree": [
    {"id": 1, "name": "A", "orbital_position": "7.5", "orbital_position_direction": "west", "design_life": 15,
     "secondary_orbital_position": "8", "secondary_orbital_position_direction": "West", "description": "First",
     "coverage_areas": [null, {"name": "eu"}], "footprint_ids": [7, 3, 7, 99], "band_ids": [2, 1]},
    {"id": 2, "name": "B", "secondary_orbital_position": "9", "coverage_areas": [], "footprint_ids": [], "band_ids": []}],
  "footprints": [
    {"id": 3, "geo_json_id": 12, "images": [{"size": "High", "url": "no"}, {"size": "high", "url": "first"},
                                           {"size": "high", "url": "second"}]},
    {"id": 7, "geo_json_id": null, "images": [{"size": "thumbnail", "url": "small"}]}],
  "geo_jsons": [{"id": 12, "name": "one", "url": "u1"}, {"id": 12, "name": "two", "url": "u2"}],
  "bands": [{"id": 1, "name": "ku", "hts": ""}, {"id": 2, "name": "ka", "hts": "yes"}, {"id": 5}],
  "teleports": []})";

// The document must parse, as the result is dereferenced unchecked. requireFleet() isn't called
// here; tests that need its check call it themselves.
std::vector<SatellitePtr> assemble(const std::string& json) {
    const auto document = kav::utils::JsonSerializer::Deserialize<dto::SatelliteJSONDTO>(json);
    return assemblers::SatelliteAssembler::standalone().WriteSatelliteList(*document);
}

TEST(Assemblers, JoinTheListsByIdInTheDocumentsOrder) {
    const auto satellites = assemble(FLEET);
    ASSERT_EQ(satellites.size(), 2u);
    const Satellite& a = *satellites[0];
    // "7.5" to the west becomes -7.5. Directions are matched by case, so "West" isn't recognised
    // and falls back to east, as does a direction that is missing.
    EXPECT_EQ(a.longitude(), -7.5f);
    EXPECT_EQ(a.secondary_orbital_position_direction, Direction::east);
    // The null entry is dropped, which leaves one area of two.
    EXPECT_EQ(a.coverage_areas.size(), 1u);
    EXPECT_EQ(satellites[1]->orbital_position_direction, Direction::east);
    // Its secondary position "9" has no direction and so doesn't count as one.
    EXPECT_FALSE(satellites[1]->hasSecondaryOrbitalPosition());

    // The ids 7, 3, 7, 99 give two footprints: the repeat is merged, the unknown 99 is passed
    // over, and 3 precedes 7 because the document lists it first.
    ASSERT_EQ(a.footprints.size(), 2u);
    const FootprintInfo& three = *a.footprints[0];
    EXPECT_EQ(three.satellite(), satellites[0]);
    // Where entries share an id or a size the first one wins. The image sized "High" is skipped,
    // since only "high" matches.
    EXPECT_EQ(three.geojson.value().title, "one");
    EXPECT_EQ(three.image.value().url, "first");
    EXPECT_FALSE(three.thumbnail);
    EXPECT_FALSE(a.footprints[1]->geojson);
    EXPECT_EQ(a.footprints[1]->thumbnail.value().url, "small");

    // The ids 2, 1 again yield the document's order, ku before ka. An empty hts reads as no value,
    // and band 5 is left out because no satellite names it.
    ASSERT_EQ(a.bands.size(), 2u);
    EXPECT_EQ(a.bands[0].hts, std::nullopt);
    EXPECT_EQ(a.bands[1].hts, "yes");
}

// Must agree with WITH_EVERY_FIELD value by value. A new member of SatelliteFields needs a value
// in both, because a member left at its default in both would compare equal even if it were never
// copied.
const SatelliteFields EVERY_FIELD = {.id = 4,
                                     .name = "KAV-4",
                                     .title = "Four",
                                     .launch_date = "20200102",
                                     .launch_date_text = "2 January 2020",
                                     .launch_vehicle = "Tern",
                                     .manufacturer = "Norvane",
                                     .orbital_position = "19.2",
                                     .secondary_orbital_position = "20",
                                     .show_as_expected_position = true,
                                     .inclined = true,
                                     .design_life = 15,
                                     .to_be_relocated = true,
                                     .commercialized = true,
                                     .url = "https://example.org/4",
                                     .deleted = true,
                                     .description = "The fourth"};

const std::string WITH_EVERY_FIELD = R"({
  "satellites_tree": [{"id": 4, "name": "KAV-4", "title": "Four", "launch_date": "20200102",
    "launch_date_text": "2 January 2020", "launch_vehicle": "Tern", "manufacturer": "Norvane",
    "orbital_position": "19.2", "orbital_position_direction": "east", "secondary_orbital_position": "20",
    "secondary_orbital_position_direction": "west", "show_as_expected_position": true, "inclined": true,
    "design_life": 15, "to_be_relocated": true, "relocation_position": {"position": "30"}, "commercialized": true,
    "url": "https://example.org/4", "deleted": true, "description": "The fourth", "coverage_areas": [{"name": "eu"}],
    "footprint_ids": [], "band_ids": [1]}],
  "footprints": [], "geo_jsons": [], "bands": [{"id": 1, "name": "ku"}], "teleports": []})";

// The cast compares the plain fields of the base in one go; the directions, areas and bands lie
// outside it and are checked one by one. A failed ASSERT leaves only this function, so the calling
// test runs on.
void expectEveryField(const Satellite& satellite) {
    EXPECT_EQ(static_cast<const SatelliteFields&>(satellite), EVERY_FIELD);
    EXPECT_EQ(satellite.orbital_position_direction, Direction::east);
    EXPECT_EQ(satellite.secondary_orbital_position_direction, Direction::west);
    ASSERT_EQ(satellite.coverage_areas.size(), 1u);
    EXPECT_EQ(satellite.coverage_areas[0].name, "eu");
    ASSERT_EQ(satellite.bands.size(), 1u);
    EXPECT_EQ(satellite.bands[0].name, "ku");
}

SatellitePtr readStoredList(const std::string& json) {
    const auto satellites = kav::utils::JsonSerializer::Deserialize<std::vector<SatellitePtr>>(json);
    // Gives null for text that doesn't read as well as for a list of any length but one, so
    // callers have a single check to make.
    return satellites && satellites->size() == 1 ? satellites->front() : nullptr;
}

TEST(Assemblers, EveryFieldOfTheDocumentReachesTheStoredListAndComesBack) {
    const auto assembled = assemble(WITH_EVERY_FIELD);
    ASSERT_EQ(assembled.size(), 1u);
    // Checked before storing as well, so a failure shows whether the assembler or the round trip
    // lost a field.
    expectEveryField(*assembled[0]);

    const SatellitePtr stored = readStoredList(kav::utils::JsonSerializer::Serialize(assembled));
    ASSERT_TRUE(stored);
    expectEveryField(*stored);
}

TEST(Assemblers, AListStoredInTheFormerOrderOfKeysStillReads) {
    // Here the bands stand ahead of the dates and absent values are written as null. Reading must
    // go by key rather than by position, and must accept those nulls.
    const SatellitePtr stored = readStoredList(
        R"([{"id":4,"name":"KAV-4","title":"Four","footprints":[],"bands":[{"name":"ku","title":null,)"
        R"("polarization":null,"uplink_frequencies":null,"downlink_frequencies":null,"transponders":null,"hts":null}],)"
        R"("launch_date":"20200102","launch_date_text":"2 January 2020","launch_vehicle":"Tern",)"
        R"("manufacturer":"Norvane","orbital_position":"19.2","orbital_position_direction":"east",)"
        R"("secondary_orbital_position":"20","secondary_orbital_position_direction":"west",)"
        R"("show_as_expected_position":true,"inclined":true,"coverage_areas":[{"name":"eu","title":null}],)"
        R"("design_life":15,"to_be_relocated":true,"relocation_position":null,"commercialized":true,)"
        R"("url":"https://example.org/4","deleted":true,"description":"The fourth","band_comment":null}])");
    ASSERT_TRUE(stored);
    expectEveryField(*stored);
}

TEST(Assemblers, AMemberOfTheWrongKindIsReportedOnceAndCostsOnlyItself) {
    support::ConsoleWatcher console;
    // Puts an array where the description's text was. The document still passes requireFleet(),
    // and only the description is lost.
    const std::string flawed = core::replaceAll(FLEET, R"("First")", "[1]");
    documents::requireFleet(flawed);
    const auto satellites = assemble(flawed);
    EXPECT_EQ(satellites.at(0)->description, std::nullopt);
    EXPECT_EQ(satellites.at(0)->design_life, 15);
    // The text has gone through both requireFleet() and assemble(), yet the console holds one
    // report.
    EXPECT_EQ(console.take("description"), 1);
}

TEST(Assemblers, AFleetNeedsEveryListThatIsRead) {
    for (const std::string key : {"satellites_tree", "teleports", "footprints", "bands", "geo_jsons", "coverage_areas",
                                  "footprint_ids", "band_ids", "images"})
        EXPECT_THROW(documents::requireFleet(core::replaceAll(FLEET, '"' + key + '"', R"("other")")), core::FormatError)
            << key;

    // A list is needed only if something would read it. Without satellites, footprints and bands
    // may be absent; with both of those empty, a satellite needs neither footprint_ids nor
    // band_ids, and geo_jsons may be missing.
    EXPECT_NO_THROW(documents::requireFleet(R"({"satellites_tree": [], "teleports": []})"));
    EXPECT_NO_THROW(documents::requireFleet(
        R"({"satellites_tree": [{"coverage_areas": []}], "footprints": [], "bands": [], "teleports": []})"));
}

TEST(SatellitesField, IsCutOutOnlyWhereItIsWrittenExactly) {
    EXPECT_EQ(JsonSatellitesFieldExtractor::extract(R"({"satellites":[{}]})"), "[{}]");
    // Only the opening text and the closing brace are cut away, so the line break after the brace
    // stays.
    EXPECT_EQ(JsonSatellitesFieldExtractor::extract("{\"satellites\":[]}\n"), "[]\n");
    // One space before the key is enough for the text to come back whole, so callers must be ready
    // for either form.
    EXPECT_EQ(JsonSatellitesFieldExtractor::extract(R"({ "satellites":[]} )"), R"({ "satellites":[]} )");
}

TEST(ServerConfig, AsksForFullImagesAsJpegAndConvertsItsDays) {
    config::KAVServerConfig server;
    const auto urlOf = [&](const char* size, const char* url) { return server.GetTextureUrl({{.url = url}, size}); };
    // Only the size "high" gets the suffix, and only if the address doesn't end in ".jpg". That
    // test minds the case, so "a.JPG" is still sent for conversion.
    EXPECT_EQ(urlOf("high", "a.png"), "a.png/to_jpg");
    EXPECT_EQ(urlOf("high", "a.JPG"), "a.JPG/to_jpg");
    EXPECT_EQ(urlOf("high", "a.jpg"), "a.jpg");
    EXPECT_EQ(urlOf("thumbnail", "a.png"), "a.png");

    engine::json::overwrite(R"({"localDataExpirationDelayInDays": 0.5})", server);
    EXPECT_EQ(server.localDataExpirationDelay().totalSeconds(), 12 * 3600);
    // The value itself is accepted; the error comes when the delay is worked out, since 1e30 days
    // is beyond its range.
    engine::json::overwrite(R"({"localDataExpirationDelayInDays": 1e30})", server);
    EXPECT_THROW(server.localDataExpirationDelay(), core::ArgumentError);
}

}  // namespace
