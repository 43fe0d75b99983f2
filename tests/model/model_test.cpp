/*
 * Checks the rules of the model classes without the user interface: how coordinates, longitudes,
 * dates, bands and site positions are read from texts, and how they are formatted again. Objects
 * are mostly built in code, with satelliteAt() for satellites. Resources are written first where a
 * rule depends on them. Texts that do not read end in an exception, a default value or a console
 * message, depending on the class.
 */
#include <gmock/gmock.h>

#include "core/errors.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/orbital_position.h"
#include "model/settings/application_settings.h"
#include "support/engine_test.h"

namespace kav::model {
namespace {

using Model = support::EngineTest;
using enum Satellite::LongitudeDirection;

SatellitePtr satelliteAt(OptionalText position, Satellite::LongitudeDirection direction = east) {
    auto satellite = std::make_shared<Satellite>();
    satellite->orbital_position = std::move(position);
    satellite->orbital_position_direction = direction;
    return satellite;
}

TEST_F(Model, CoordinatesMeasureAcrossTheDateLineAndReadTheirTexts) {
    // The short way across the date line counts: 2 degrees and not 358.
    EXPECT_EQ(Coordinate(179, 0).degreeDistance({-179, 0}), 2);
    EXPECT_EQ(Coordinate::getLongitudeDistance(0, -180), 180);
    EXPECT_EQ(Coordinate(151.2093f, -33.8688f).toReadableString(), "-33.87,151.21");

    const std::pair<const char*, std::optional<Coordinate>> cases[] = {
        {"48.85n, 2.35e", {{2.35f, 48.85f}}},
        {"33.9°s 151.2°w", {{-151.2f, -33.9f}}},
        {"1, 2, 3", {}},
        {"48.8N, 2.3E", {}},
        {"5 °", {}},
    };
    for (const auto& [text, expected] : cases) {
        // Starts at a value other than the default, so the check below shows that a failed parse
        // resets the coordinate and does not leave it as it was.
        Coordinate read(1, 1);
        EXPECT_EQ(Coordinate::tryParse(text, read), expected.has_value()) << text;
        EXPECT_EQ(read, expected.value_or(Coordinate())) << text;
    }
}

TEST_F(Model, ASatellitesPositionIsAnyNumberAndOtherwiseJustAText) {
    // Brackets mean a negative number, so "(5)" is -5. The shown text keeps the digits as written,
    // such as "19.20". What is no number gives longitude 0, which counts as not geostationary.
    const std::tuple<SatellitePtr, float, OptionalText> cases[] = {
        {satelliteAt("19.2"), 19.2f, "19.2°E"}, {satelliteAt("19.20", west), -19.2f, "19.20°W"},
        {satelliteAt("(5)"), -5, "(5)°E"},      {satelliteAt("TBD"), 0, "TBD"},
        {satelliteAt(std::nullopt), 0, {}},
    };
    for (const auto& [satellite, longitude, text] : cases) {
        EXPECT_EQ(satellite->longitude(), longitude);
        EXPECT_EQ(satellite->isGeostationary(), longitude != 0);
        EXPECT_EQ(satellite->formatLongitude(), text);
    }
}

TEST_F(Model, PositionsNameTheirSecondaryPlaceOrTheVicinity) {
    // Names the satellite that gets the "Vicinity" line. The case differs from "NEAR-1" below and
    // must not matter.
    writeResource("deployment.json", R"({"vicinitySatelliteName": "near-1"})");
    const SatellitePtr near = satelliteAt("19.2");
    near->name = "NEAR-1";
    const SatellitePtr twofold = satelliteAt("19.2");
    twofold->secondary_orbital_position = "19.0";
    twofold->secondary_orbital_position_direction = west;

    EXPECT_EQ(near->formatCompleteOrbitalPosition(), "19.2°E\nVicinity");
    EXPECT_EQ(twofold->formatCompleteOrbitalPosition(), "19.2°E / 19.0°W");
    // The secondary place wins although the satellite that has it stands second. An empty position
    // has no satellite to take a name from and throws.
    EXPECT_EQ(OrbitalPosition({near, twofold}).name(), "19.2°E / 19.0°W");
    EXPECT_THROW(OrbitalPosition().name(), std::out_of_range);
}

TEST_F(Model, ALaunchDateMustBeARealOne) {
    Satellite satellite;
    // The first eight digits make the date and the rest is passed over. February 29 exists in 2020
    // but not in 2021, so "20210229" below is refused.
    satellite.launch_date = "20200229T10";
    EXPECT_EQ(satellite.getLaunchDate(), (CalendarDate{2020, 2, 29}));
    for (const char* text : {"2020-03-04", "20210229", "202003", ""}) {
        satellite.launch_date = text;
        EXPECT_THROW(satellite.getLaunchDate(), core::FormatError) << text;
    }
}

TEST_F(Model, AFootprintKnowsItsBandAndIsSearchedWithItsSatellite) {
    const SatellitePtr satellite = satelliteAt("16");
    satellite->name = "kav-7";
    const FootprintInfoPtr footprint = satellite->footprints.emplace_back(std::make_shared<FootprintInfo>());
    footprint->title = "Europe";
    // Called by hand, as nothing is deserialized here. The texts of the footprint then end with
    // the name and position of its satellite.
    satellite->onDeserialized();
    EXPECT_THAT(satellite->searchableTexts(),
                testing::ElementsAre("kav-7", std::nullopt, "16E", std::nullopt, "Europe", "kav-7", "16"));

    footprint->band = "ku";
    EXPECT_EQ(footprint->getBand(), FootprintBand::KU);
    footprint->band = "Ku-band";
    EXPECT_EQ(footprint->getBand(), FootprintBand::UNKNOWN);
    EXPECT_EQ(console.take("Unknown FootprintBand : Ku-band"), 1);
}

TEST_F(Model, SitesRefuseTextsThatDoNotRead) {
    Office office;
    // The first call throws because the longitude is still unset, not because of the comma: "4,5"
    // reads as 45, as the next check shows.
    office.latitude = "4,5";
    EXPECT_THROW(office.coordinate(), core::FormatError);
    office.longitude = " -2.5 ";
    EXPECT_EQ(office.coordinate(), Coordinate(-2.5f, 45));

    EXPECT_EQ(Teleport({.status = "third_party"}).Status(), TeleportStatus::ThirdParty);
    EXPECT_THROW(Teleport({.status = "Owned"}).Status(), core::ArgumentError);
}

TEST_F(Model, SettingsKeepWhatAResourceDoesNotSay) {
    ApplicationSettings& settings = ApplicationSettings::instance();
    writeResource("shown.json", R"({"showQuitButton": true})");
    writeResource("empty.json", "{}");
    writeResource("list.json", "[]");

    // The loads go into one shared object and change what the resource names. The empty, wrong and
    // missing ones must therefore leave the button switched on by the first.
    settings.load("shown");
    settings.load("empty");
    EXPECT_THROW(settings.load("list"), core::FormatError);
    EXPECT_THROW(settings.load("missing"), core::IoError);
    EXPECT_TRUE(settings.showQuitButton);
}

}  // namespace
}  // namespace kav::model
