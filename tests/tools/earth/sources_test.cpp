/*
 * Checks the readers of cities and countries and the parallel loop. The inputs are built in
 * memory: city records are encoded one by one and strung together, and a small TopoJSON text
 * serves as the atlas. Damaged copies of both must end in core::FormatError.
 */
#include <gmock/gmock.h>
#include <protozero/pbf_writer.hpp>

#include "bake/parallel.h"
#include "bake/sources/atlas.h"
#include "bake/sources/cities.h"
#include "core/errors.h"

namespace bake {
namespace {

// The length in front is one byte, which is a valid protobuf varint only below 128, so keep the
// names short.
std::string cityRecord(const char* name, const char* featureCode, int population, int lonStep, int latStep) {
    std::string message;
    protozero::pbf_writer writer(message);
    writer.add_sint32(1, 42);
    writer.add_string(2, name);
    writer.add_string(3, "XY");
    writer.add_string(7, featureCode);
    writer.add_int32(9, population);
    writer.add_sint32(10, lonStep);
    writer.add_sint32(11, latStep);
    return static_cast<char>(message.size()) + message;
}

TEST(CityReader, AddsUpStepsAlsoOverPlacesThatItLeavesOut) {
    const std::string file = cityRecord("Seat", "PPLC", 10, 100'000, 200'000) +
                             cityRecord("Hamlet", "PPL", 999, -400'000, 0) +
                             cityRecord("Town", "PPL", 1000, 50'000, -25'000);
    // Hamlet misses the limit with 999, while Seat stays with 10 through its PPLC code. Town lies
    // at 100,000 - 400,000 + 50,000 = -250,000 steps, or -2.5°, so Hamlet's step must still be
    // counted.
    const std::vector<City> cities = readCities(file, 1000);
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_EQ(cities[0].name, "Town");
    EXPECT_EQ(cities[0].countryCode, "XY");
    EXPECT_EQ(cities[0].position, (LonLat{-2.5, 1.75}));
    EXPECT_TRUE(cities[1].isCapital());

    EXPECT_THROW(readCities(file.substr(0, file.size() - 1), 0), core::FormatError);
}

/// Two countries side by side; the eastern one reaches over the 180° meridian.
constexpr std::string_view twoCountries = R"({
    "transform": {"scale": [10, 5], "translate": [-180, 0]},
    "arcs": [[[35,0],[0,2]], [[35,2],[-1,0],[1,-2]], [[35,2],[-34,0],[34,-2]]],
    "objects": {"countries": {"geometries": [
        {"type": "Polygon", "arcs": [[0,1]], "id": "001", "properties": {"name": "West"}},
        {"type": "MultiPolygon", "arcs": [[[-3,-1]]], "properties": {"name": "East"}}]}}})";

// A negative index means an arc read backwards: -3 is arc 2 and -1 is arc 0. The middle point of
// arc 2 is 1 * 10 - 180 = -170°, given as 190° so that the ring does not jump at the meridian.
TEST(AtlasReader, JoinsArcsIntoRingsAndKeepsEachSharedOneAsABorder) {
    const Atlas atlas = readAtlas(twoCountries);
    ASSERT_EQ(atlas.countries.size(), 2u);
    EXPECT_EQ(atlas.countries[0].id, "001");
    EXPECT_EQ(atlas.countries[0].polygons.at(0).at(0), (Line{{170, 0}, {170, 10}, {160, 10}, {170, 0}}));
    EXPECT_EQ(atlas.countries[1].polygons.at(0).at(0), (Line{{170, 0}, {190, 10}, {170, 10}, {170, 0}}));
    EXPECT_THAT(atlas.borders, testing::ElementsAre(Line{{170, 0}, {170, 10}}));
}

TEST(AtlasReader, RefusesOtherDocuments) {
    std::string missingArc(twoCountries);
    // Index -4 stands for arc 3 backwards, but the arcs end at 2.
    missingArc.replace(missingArc.find("-3,"), 2, "-4");
    for (const std::string& document : {missingArc, std::string("{}"), std::string(twoCountries.substr(0, 90))})
        EXPECT_THROW(readAtlas(document), core::FormatError) << document;
}

TEST(InParallel, PassesOnAFailure) {
    const auto failOnce = [](std::size_t index) {
        if (index == 37) throw core::IoError("The disk is full");
    };
    EXPECT_THROW(inParallel(100, failOnce), core::IoError);
}

}  // namespace
}  // namespace bake
