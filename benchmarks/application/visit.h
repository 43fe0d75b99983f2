#pragma once

#include <string>

#include "drive/driver.h"
#include "sample_server/sample_server.h"

namespace benchmarks {

/// Real seconds until the splash screen starts to fade, and the longest frame from the first one until the start-up
/// has come to rest.
struct StartUp {
    double fromLaunch;
    double fromFixedWait;
    double worstMs;
};

/// A launch of the whole application at 1280x800, with a sample server of its own, and what a visitor then does with
/// it. It is a first launch unless `folder` holds the data of an earlier one. Every frame that changes is drawn, and
/// the fleet's files are preloaded meanwhile.
class Visit {
public:
    /// `folder` is for its data, `content` is what the server serves.
    Visit(const std::string& folder, const std::string& content);

    /// Runs the start-up at the pace of a display, until the splash screen has gone and nothing more is drawn.
    StartUp startUp();

    /// Drags the globe to and fro for some seconds. Returns what just those frames cost.
    engine::DriverStatistics turnGlobe();
    void showSitesAndFibre();
    /// Leaves the satellite's panel open.
    void showFiveFootprints();
    void readAboutSatellite();
    void zoomInAndOut();
    void searchPlace();
    void searchLink();
    /// Until its panel lists the footprint.
    void selectSatellite(const std::string& satellite, const std::string& footprint);
    /// Ticks a footprint of the selected satellite, and gives the real seconds until it is on the globe.
    double showFootprint(const std::string& title, const std::string& name);

    sample::SampleServer& server() { return _server; }

    /// Of all frames after the start-up.
    double worstMs() const { return _worstMs; }
    /// During what the worst frame came.
    const std::string& worstStep() const { return _worstStep; }

private:
    engine::DriverSettings settings(const std::string& folder) const;
    engine::DriverStatistics endStep(const std::string& name);

    sample::SampleServer _server;
    double _launchedAt;
    engine::Driver _app;
    double _worstMs = 0;
    std::string _worstStep;
};

}  // namespace benchmarks
