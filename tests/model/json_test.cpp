/*
 * Checks how JSON texts become offices, footprints and satellites, and how satellites are written
 * back. Small builders wrap the piece under test in the least document that holds it, and
 * readFootprint() reads it with the geometry converters. A document that cannot be read gives a
 * null pointer and a console message, which console.take() counts and removes. Long rings are read
 * in two ways, from the whole text and through CompactRings, and both must agree in result and in
 * messages.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "model/json/compact_rings.h"
#include "model/json/geometry_converters.h"
#include "model/json/json_serializer.h"
#include "model/places/office.h"
#include "model/satellites/satellite.h"
#include "support/engine_test.h"

namespace kav::utils {
namespace {

using namespace model;
using Json = support::EngineTest;
using testing::ElementsAre;

FootprintPtr readFootprint(const std::string& text) {
    return JsonSerializer::Deserialize<Footprint>(text, geometryConverters());
}

// The pair goes in as raw text, so a caller can pass numbers, quoted texts or something that is no
// pair at all.
std::string withLabelAt(const std::string& pair) {
    return R"({"labels": [{"value": "EUROPE", "coordinates": )" + pair + "}]}";
}

std::string withGeometry(const std::string& polygons, const std::string& type = "MultiPolygon") {
    return R"({"features": [{"geometry": {"type": ")" + type + R"(", "coordinates": )" + polygons + "}}]}";
}

TEST_F(Json, AMemberOfTheWrongKindIsReportedAndTheRestIsRead) {
    const auto offices = JsonSerializer::Deserialize<Offices>(
        R"({"offices": [{"name": "a", "Title": "x", "phone": [], "fax": null}, 5, null, {"name": "b"}]})");

    // The 5 and the null are dropped from the list, so "b" moves up to index 1. The bad phone
    // costs office "a" that one member and not its place.
    ASSERT_EQ(offices->Count(), 2);
    EXPECT_THAT(offices->Item(0)->searchableTexts(), ElementsAre("a", std::nullopt, std::nullopt));
    EXPECT_EQ(offices->Item(1)->name, "b");
    EXPECT_EQ(console.take("'phone' : expected a text but found an array"), 1);
}

TEST_F(Json, WhatIsNoSuchDocumentGivesNothing) {
    for (const char* text : {"", "null", "[]", R"({"offices": [{"na)", "<html>"}) {
        EXPECT_FALSE(JsonSerializer::Deserialize<Offices>(text)) << text;
        EXPECT_EQ(console.take("core.FormatError"), 1) << text;
    }
}

TEST_F(Json, PairsAreNumbersOrTextsAndLabelsMayHaveStrayPoints) {
    // The third number of a pair is ignored. In a label's text the first point counts and later
    // ones are dropped: "10.5.25" reads as 10.525.
    const std::pair<const char*, Coordinate> labels[] = {{"[2.35, 48, 120]", {2.35f, 48}},
                                                         {R"(["2.35", "48.86"])", {2.35f, 48.86f}},
                                                         {R"(["10.5.25", "1"])", {10.525f, 1}}};
    for (const auto& [pair, expected] : labels)
        EXPECT_EQ(readFootprint(withLabelAt(pair))->labels.at(0).coordinates, expected) << pair;

    // Number pairs and text pairs may stand in one ring. The second polygon has an empty ring and
    // still counts, hence two polygons.
    const FootprintPtr footprint = readFootprint(withGeometry(R"([[[[0, 1], ["2", "3"], [0, 1]]], [[]]])"));
    const auto& polygons = footprint->features.at(0).geometry.polygons;
    ASSERT_EQ(polygons.size(), 2);
    EXPECT_THAT(polygons[0].coordinates, ElementsAre(Coordinate(0, 1), Coordinate(2, 3), Coordinate(0, 1)));
}

TEST_F(Json, OneBadPairOrPolygonSpoilsTheFootprint) {
    // A pair must be of one kind, and its first element decides which message a mixed one gives.
    // The stray point that a label forgives is an error in a geometry.
    const std::pair<std::string, const char*> cases[] = {
        {withLabelAt("[true, false]"), "Unknown coordinate type"},
        {withLabelAt(R"([2.35, "48.86"])"), "Unknown coordinate type"},
        {withLabelAt(R"(["2.35", 48.86])"), "Expected a JSON text"},
        {withLabelAt("[1]"), "two elements"},
        {withLabelAt("[1e300, 0]"), "too large"},
        {withGeometry(R"([[[["10.5.25", "1"]]]])"), "Not a valid number"},
        {withGeometry("[]", "Polygon"), "Only supports MultiPolygon"},
        {withGeometry("[[[], []]]"), "Only supports 1 coordinate sequence for multipolygon"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_FALSE(readFootprint(text)) << text;
        EXPECT_EQ(console.take(message), 1) << text;
    }
}

/// A ring of `count` pairs, each written as `pair` writes it.
std::string ringOf(size_t count, const std::function<std::string(size_t)>& pair) {
    std::string ring = "[";
    // The separator goes before each pair but the first, so a count of 0 gives "[]".
    for (size_t i = 0; i < count; ++i) ring += (i ? ", " : "") + pair(i);
    return ring + "]";
}

TEST_F(Json, LongRingsReadAheadGiveWhatTheWholeDocumentGives) {
    // The shortest ring that is read ahead: below, n and n + 1 points qualify while n - 1 do not.
    const size_t n = CompactRings::MIN_POINTS;
    // Mixes fractions and exponents and stays within the range of coordinates: for 361 it writes
    // [1.25, -361e-1], which is 1.25 and -36.1.
    const auto plain = [](size_t i) { return fmt::format("[{}.25, -{}e-1]", i % 360, i % 900); };
    // Gives a writer that puts one odd pair among plain ones. The inner lambda copies what it
    // needs, as the parameters are gone by the time it is called.
    const auto but = [&](size_t odd, const std::string& written) {
        return [=](size_t i) { return i == odd ? written : plain(i); };
    };
    const std::string longRing = ringOf(n, plain);
    // The number is how many rings are read ahead, not how many there are: the first document has
    // three, and the one of 3 points is left in the text. A count of 0 is no failure, as the ring
    // is then read with the rest.
    const std::pair<std::string, size_t> cases[] = {
        {withGeometry("[[" + longRing + "], [" + ringOf(3, plain) + "], [\n" + ringOf(n + 1, plain) + "\n]]"), 2},
        {withGeometry("[[" + ringOf(n - 1, plain) + "]]"), 0},
        {withGeometry("[[" + ringOf(n, but(7, R"(["2", "3"])")) + "]]"), 0},
        {withGeometry("[[" + ringOf(n, but(7, "[1, 2, 3]")) + "]]"), 0},
        {withGeometry("[[" + ringOf(n, but(n - 1, "[-0, 1E+2]")) + "]]"), 1},
        // Not JSON, or too large for a coordinate: the whole document fails, as it did.
        {withGeometry("[[" + ringOf(n, but(7, "[01, 2]")) + "]]"), 0},
        {withGeometry("[[" + ringOf(n, but(7, "[1., 2]")) + "]]"), 0},
        {withGeometry("[[" + ringOf(n, but(7, "[1e300, 2]")) + "]]"), 0},
        {withGeometry("[[" + longRing + "]"), 1},
        // Elsewhere than in a geometry, or something else where a ring belongs.
        {R"({"labels": [{"value": "coordinates", "outline": )" + longRing + "}]}", 0},
        {R"({"features": [{"properties": {"coordinates": [)" + longRing + "]}}]}", 1},
        {withGeometry("[[0], [[" + longRing + "]]]"), 1},
        {withGeometry(R"([[0], ["ring read ahead 0:0"], [)" + longRing + "], [0.5], [\"1\"]]"), 1},
    };
    for (const auto& [text, read] : cases) {
        const CompactRings compact(text);
        EXPECT_EQ(compact.ringCount(), read) << text.substr(0, 80);
        // A ring read ahead may leave at most 30 characters behind. One of 1000 characters must
        // therefore shorten the text by at least 970.
        EXPECT_LE(compact.text().size() + read * (longRing.size() - 30), text.size()) << text.substr(0, 80);

        const FootprintPtr whole = readFootprint(text);
        // Takes away the messages of the first reading, so that those of the second are counted on
        // their own.
        const int failures = console.take("");
        const auto ahead = JsonSerializer::Deserialize<Footprint>(compact.text(), compact.converters());
        EXPECT_EQ(console.take(""), failures) << text.substr(0, 80);
        // Both readings must succeed or both fail; after a common failure there is nothing left to
        // compare.
        ASSERT_EQ(!whole, !ahead) << text.substr(0, 80);
        if (!whole) continue;
        ASSERT_EQ(whole->features.size(), ahead->features.size());
        for (size_t i = 0; i < whole->features.size(); ++i) {
            const auto& polygons = whole->features[i].geometry.polygons;
            ASSERT_EQ(polygons.size(), ahead->features[i].geometry.polygons.size());
            for (size_t j = 0; j < polygons.size(); ++j)
                EXPECT_EQ(polygons[j].coordinates, ahead->features[i].geometry.polygons[j].coordinates);
        }
    }
}

TEST_F(Json, ARingIsClosedInStepsOfAboutADegree) {
    std::vector<Coordinate> ring = {{0, 0}, {5.5f, 0}};
    FootprintGeometryConverter::closePolygon(ring);
    // The gap of 5.5 degrees back to the start is cut into four equal steps of 1.375. The last
    // point is the first one again, which closes the ring.
    EXPECT_EQ(ring, (std::vector<Coordinate>{{0, 0}, {5.5f, 0}, {4.125f, 0}, {2.75f, 0}, {1.375f, 0}, {0, 0}}));
}

TEST_F(Json, SatellitesAreWrittenCompactly) {
    const auto satellite = std::make_shared<Satellite>();
    satellite->name = "a\"b";
    satellite->coverage_areas = {{.name = "eu"}};

    const std::string text = JsonSerializer::Serialize({satellite});
    // The quote in the name is escaped, there are no blanks, and members that were not set are
    // written as 0, null or an empty list.
    EXPECT_THAT(text, testing::StartsWith(R"([{"id":0,"name":"a\"b","title":null,"footprints":[],)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("coverage_areas":[{"name":"eu","title":null}],"design_life":0)"));
}

}  // namespace
}  // namespace kav::utils
