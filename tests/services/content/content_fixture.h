#pragma once

#include "infrastructure/container/tarvo_context.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/task_outcome.h"

namespace support {

/// The content's services, bound as in the application, over a server on loopback and a real data folder whose name
/// needs escaping. The warnings of a missed cache and of a failed download are expected.
class ContentTest : public EngineTest {
protected:
    ContentTest();
    void TearDown() override;

    /// Starts the application anew on the same folders.
    void launch(engine::PlatformId platform = engine::PlatformId::LinuxPlayer);

    template <class Service, class... Name>
    std::shared_ptr<Service> get(const Name&... name) {
        return context->Resolve<Service>(name...);
    }

    /// The full path of a file of the cache.
    std::string cached(const std::string& path) const { return folder / ("100% my data/" + path); }
    bool isCached(const std::string& path) const;
    /// Where the cache keeps the document of a footprint, or an image of that size.
    static std::string storedGeoJson(const std::string& url);
    static std::string storedImage(const std::string& url, const std::string& size);
    /// How often the server has been asked for exactly that.
    int requestsFor(const std::string& target) const;

    HttpServer server;
    std::string origin = server.url();       ///< Where the next launch looks for the content server.
    std::vector<std::string> moreResources;  ///< Folders that override the test's own from the next launch on.
    std::unique_ptr<tarvo::TarvoContext> context;
};

inline constexpr const char* LOGIN_PAGE = "<html><body>Welcome to our guest network</body></html>";

/// A PNG file of one colour.
std::string picture(int width, int height);

/// A footprint's document with one triangle and that title.
std::string footprintJson(const std::string& title);

}  // namespace support
