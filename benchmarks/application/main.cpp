// Times the whole application: bench-application sample|large|footprint|ragged EMPTY_FOLDER, or again SAMPLE_FOLDER
// Writes one line for each figure to the folder's file "figures": its name, its value and perhaps a remark. ./bench
// holds them against their targets. "again" launches once more on what "sample" left in its folder.

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "../lobed_ring.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "large_fleet.h"
#include "visit.h"

namespace benchmarks {
namespace {

double peakMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What the process holds now, "VmRSS", or held at most, "VmHWM", which the kernel keeps more up to date than rusage.
double statusMib(std::string_view key) {
    for (const std::string& line : core::split(core::readFile("/proc/self/status"), '\n'))
        if (line.starts_with(key))
            return core::parse<double>(core::trim(line.substr(key.size(), line.size() - key.size() - 3))) / 1024;
    return 0;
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
           startUpFigures(startUp, {"startUp", "splash"}) + figure("memory", peakMib());
}

/// After the visit, with the fleet that it stored.
std::string sampleFleetAndSlowServer(const std::string& folder) {
    std::string figures = sampleFleet(folder);
    return figures + slowServerStarts(folder);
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

void writeLobedFootprint(const std::string& file, int points, bool ragged) {
    std::string ring;
    for (const kav::model::Coordinate point : lobedRing(points, ragged))
        ring += fmt::format("{}[{:.5f},{:.5f}]", ring.empty() ? "" : ",", point.longitude, point.latitude);
    core::writeFile(file, R"({"type":"FeatureCollection","labels":[{"coordinates":[15,50],"value":"LOBES"}],)"
                          R"("features":[{"type":"Feature","properties":{"largest_footprint":[{"index":"0"}]},)"
                          R"("geometry":{"type":"MultiPolygon","coordinates":[[[)" +
                              ring + "]]]}}]}");
}

/// Serves the sample fleet with two footprints of KAV-7 as large as real ones get, and ticks the smaller, then the
/// larger, which is as large as the largest that a server may send, and then zooms in and out. Ragged ones have no
/// point that may be left out at the nearest view.
std::string largeFootprints(const std::string& folder, bool ragged) {
    const std::string content = folder + "/content";
    std::filesystem::copy(sample::SampleServer::builtContent(), content, std::filesystem::copy_options::recursive);
    writeLobedFootprint(content + "/assets/contours/kav-7-africa-c.json", 20'000, ragged);
    writeLobedFootprint(content + "/assets/contours/kav-7-europe-ku.json", 200'000, ragged);

    Visit visit(folder, content);
    visit.startUp();
    visit.selectSatellite("K A V - 7", "Europe Ku-band");
    const double smaller = visit.showFootprint("Africa C-band", "kav-7-africa-c");
    const double larger = visit.showFootprint("Europe Ku-band", "kav-7-europe-ku");
    visit.turnGlobe();
    const std::string figures = figure("footprintShown", smaller, "for 20,000 points") +
                                figure("largeFootprintShown", larger) + figure("footprintMemory", statusMib("VmHWM:")) +
                                figure("footprintHeld", statusMib("VmRSS:"));
    // Through every level of detail, to the nearest view and back.
    visit.zoomInAndOut();
    return figures + figure("footprintZoomedMemory", statusMib("VmHWM:")) +
           figure("footprintWorst", visit.worstMs(), "during ", visit.worstStep());
}

std::string smoothFootprints(const std::string& folder) {
    return largeFootprints(folder, false);
}

std::string raggedFootprints(const std::string& folder) {
    return largeFootprints(folder, true);
}

}  // namespace
}  // namespace benchmarks

int main(int argc, char** argv) try {
    const std::string_view fleet = argc == 3 ? argv[1] : "";
    const auto measure = fleet == "sample"      ? benchmarks::sampleFleetAndSlowServer
                         : fleet == "large"     ? benchmarks::largeFleet
                         : fleet == "footprint" ? benchmarks::smoothFootprints
                         : fleet == "ragged"    ? benchmarks::raggedFootprints
                         : fleet == "again"     ? benchmarks::laterLaunch
                                                : nullptr;
    if (!measure)
        throw core::ArgumentError(
            "Usage: bench-application sample|large|footprint|ragged EMPTY_FOLDER, or bench-application again "
            "SAMPLE_FOLDER");
    const std::string folder = argv[2];
    core::writeFile(folder + "/figures", measure(folder));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
