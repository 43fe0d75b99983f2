// Times the whole application: bench-application sample|large EMPTY_FOLDER
// Writes one line for each figure to EMPTY_FOLDER/figures: its name, its value and perhaps a remark. ./bench holds them
// against their targets.

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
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

/// The start-up with the fleet that the visit has stored, when the content server does its worst with the fleet.
std::string slowServerStarts(const std::string& folder) {
    double longest = 0;
    std::string remark;
    for (const auto& [fault, name] :
         {std::pair(sample::Fault::stall, "stalls"), {sample::Fault::trickle, "trickles"}}) {
        Visit visit(folder, sample::SampleServer::builtContent());
        visit.server().setFaultHook([fault = fault](const std::string& path) {
            return path == "/api/satellites" ? fault : sample::Fault::none;
        });
        const double seconds = visit.startUp().fromFixedWait;
        remark += fmt::format("{:.2f} s when it {}. ", seconds, name);
        longest = std::max(longest, seconds);
        visit.server().setFaultHook({});
    }
    return figure("slowSplash", longest, remark);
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
           figure("splash", startUp.fromFixedWait, fmt::format("{:.2f} s from the launch", startUp.fromLaunch)) +
           figure("memory", peakMib());
}

/// After the visit, with the fleet that it stored.
std::string sampleFleetAndSlowServer(const std::string& folder) {
    std::string figures = sampleFleet(folder);
    return figures + slowServerStarts(folder);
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
    if (fleet != "sample" && fleet != "large")
        throw core::ArgumentError("Usage: bench-application sample|large EMPTY_FOLDER");
    const std::string folder = argv[2];
    core::writeFile(folder + "/figures",
                    (fleet == "large" ? benchmarks::largeFleet : benchmarks::sampleFleetAndSlowServer)(folder));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
