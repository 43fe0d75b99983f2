// Times the whole application: bench-application sample|large EMPTY_FOLDER, or bench-application again SAMPLE_FOLDER
// Writes one line for each figure to the folder's file "figures": its name, its value and perhaps a remark. ./bench
// holds them against their targets. "again" launches once more on what "sample" left in its folder.

#include <fmt/core.h>
#include <sys/resource.h>

#include <array>
#include <cstdio>

#include "core/files.h"
#include "large_fleet.h"
#include "visit.h"

namespace benchmarks {
namespace {

double peakMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

template <class... Remark>
std::string figure(std::string_view name, double value, const Remark&... remark) {
    return ((fmt::format("{} {:.3f} ", name, value)) + ... + remark) + "\n";
}

/// `names` of the longest frame and of the splash screen's time.
std::string startUpFigures(const StartUp& startUp, std::array<std::string_view, 2> names) {
    return figure(names[0], startUp.worstMs) +
           figure(names[1], startUp.fromFixedWait, fmt::format("{:.2f} s from the launch", startUp.fromLaunch));
}

std::string sampleFleet(const std::string& folder) {
    Visit visit(folder, sample::SampleServer::builtContent());
    const StartUp startUp = visit.startUp();
    const engine::DriverStatistics bare = visit.turnGlobe();
    visit.showSitesAndFibre();
    visit.showFiveFootprints();
    const engine::DriverStatistics laden = visit.turnGlobe();
    visit.readAboutSatellite();
    visit.zoomInAndOut();
    visit.searchPlace();
    visit.searchLink();

    return figure("turning", bare.medianMs) + figure("laden", laden.medianMs) +
           figure("logic", std::max(bare.logicMs, laden.logicMs)) +
           figure("worst", visit.worstMs(), "during ", visit.worstStep()) +
           startUpFigures(startUp, {"startUp", "splash"}) + figure("memory", peakMib());
}

std::string laterLaunch(const std::string& folder) {
    Visit visit(folder, sample::SampleServer::builtContent());
    return startUpFigures(visit.startUp(), {"againStartUp", "againSplash"});
}

std::string largeFleet(const std::string& folder) {
    writeLargeFleet(folder + "/content", 10);
    Visit visit(folder, folder + "/content");
    visit.startUp();
    visit.showSitesAndFibre();
    return figure("largeLogic", visit.turnGlobe().logicMs);
}

}  // namespace
}  // namespace benchmarks

int main(int argc, char** argv) try {
    const std::string_view fleet = argc == 3 ? argv[1] : "";
    const auto measure = fleet == "sample"  ? benchmarks::sampleFleet
                         : fleet == "large" ? benchmarks::largeFleet
                         : fleet == "again" ? benchmarks::laterLaunch
                                            : nullptr;
    if (!measure)
        throw core::ArgumentError("Usage: bench-application sample|large EMPTY_FOLDER, or again SAMPLE_FOLDER");
    const std::string folder = argv[2];
    core::writeFile(folder + "/figures", measure(folder));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
