#pragma once

#include "engine/platform/operating_system.h"
#include "engine/scene/component.h"
#include "services/geocoding/dependency_provider.h"
#include "services/geocoding/geo_coding_service.h"

namespace halcyra::network {
class HttpClient;
}

namespace kav::services::geocoding::googleMaps {

struct GoogleMapsGeoCodingValues {
    engine::Handle<DependencyProvider> _main;
    std::string _host;  ///< With its scheme.
    std::string _windowsKey;
    std::string _othersKey;

    /// With the host and the keys of the resource geocoding.json. Throws when that is missing or does not read.
    static GoogleMapsGeoCodingValues load(engine::Handle<DependencyProvider> main);

    void mapKeys(engine::json::Keys& keys);
};

/// Sends one request for each search, and keeps no answers.
class GoogleMapsGeoCodingService final : public engine::Component,
                                         public GeoCodingService,
                                         private GoogleMapsGeoCodingValues {
public:
    using Values = GoogleMapsGeoCodingValues;
    explicit GoogleMapsGeoCodingService(Values values = {}) : Values(std::move(values)) {}

    /// {0} is the key and {1} the host; the address follows.
    static constexpr const char* URL = "{1}/maps/api/geocode/json?key={0}&sensor=false&address=";

    halcyra::async::TaskPtr<GeoCodingResultsPtr> search(const std::string& address) override;

    void ResolveDependancies();
    const std::string& GetKey(engine::OperatingSystem system = engine::operatingSystem()) const;
    /// Throws FormatError for an answer that does not read or that reports an error. Leaves out results that lie
    /// nowhere.
    static GeoCodingResultsPtr parseResult(const std::string& json);

private:
    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
};

}  // namespace kav::services::geocoding::googleMaps
