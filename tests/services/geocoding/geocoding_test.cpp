/*
 * Checks the geocoding service from the request it sends to the places or the error it gives back.
 * The fixture writes the service's keys and host as a resource, loads them through a counting
 * provider and adds the service to the root object. Each search first serves its answer and then
 * sends a real request to the fixture's server.
 */
#include <gmock/gmock.h>

#include "services/content/content_fixture.h"
#include "services/geocoding/google_maps_geo_coding_service.h"

namespace {

using namespace kav::services::geocoding;
using namespace support;
using googleMaps::GoogleMapsGeoCodingService;

class Provider final : public DependencyProvider, public core::Tracked {
public:
    tarvo::TarvoContext* context = nullptr;
    int resolutions = 0;

private:
    tarvo::Object resolveDependency(const tarvo::Type& type) override {
        // Counted so that a test can show the values are resolved once and not per search.
        ++resolutions;
        return context->Resolve(type);
    }
};

class Geocoding : public ContentTest {
protected:
    Geocoding() {
        // The order matters: loading the values needs this resource in place and the provider's
        // context set.
        writeResource("geocoding.json", R"({"windowsKey": "W", "othersKey": "O", "host": ")" + server.url() + R"("})");
        main.context = context.get();
        geocoder = &root().add<GoogleMapsGeoCodingService>(GoogleMapsGeoCodingService::Values::load(main));
    }

    auto search(const std::string& answer) {
        server.serve("/maps/api/geocode/json", {answer});
        return geocoder->search("Rue A & B");
    }

    Provider main;
    GoogleMapsGeoCodingService* geocoder;
};

TEST_F(Geocoding, GivesThePlacesInTheAnswersOrder) {
    const auto places = resultOf(search(R"({"status": "OK", "results": [
        {"formatted_address": "Paris", "geometry": {"location": {"lat": 48.5, "lng": 2.25}}},
        {"formatted_address": "Nowhere"},
        {"formatted_address": "Lima", "geometry": {"location": {"lat": -12, "lng": -77}}}]})"));
    // The & in the address is sent as %26, or it would end the parameter there.
    EXPECT_EQ(server.lastRequest().target, "/maps/api/geocode/json?key=O&sensor=false&address=Rue+A+%26+B");
    // The entry without a location is skipped, so Lima moves up to index 1.
    ASSERT_EQ(places->Count(), 2);
    EXPECT_EQ(places->items()[0]->coordinate().longitude, 2.25f);
    EXPECT_EQ(places->items()[0]->coordinate().latitude, 48.5f);
    EXPECT_EQ(places->items()[1]->name(), "Lima");
    EXPECT_EQ(geocoder->GetKey(engine::OperatingSystem::Win32Windows), "W");
}

TEST_F(Geocoding, TellsNoSuchPlaceFromABadAnswer) {
    EXPECT_EQ(resultOf(search(R"({"status": "ZERO_RESULTS", "results": []})"))->Count(), 0);
    // An answer without a status but with an empty list counts as no places found, not as an
    // error.
    EXPECT_EQ(resultOf(search(R"({"results": []})"))->Count(), 0);
    EXPECT_THAT(errorOf(search(R"({"status": "REQUEST_DENIED", "results": []})")), testing::HasSubstr("DENIED"));
    // A status that is not text is an error too.
    EXPECT_THAT(errorOf(search(R"({"status": 403})")), testing::HasSubstr("unknown status"));
    EXPECT_THAT(errorOf(search(LOGIN_PAGE)), testing::HasSubstr("does not read"));
    EXPECT_EQ(console.take("FormatError"), 1);
    // Five searches have run, yet the provider was asked only once, when the fixture loaded the
    // values.
    EXPECT_EQ(main.resolutions, 1);
}

}  // namespace
