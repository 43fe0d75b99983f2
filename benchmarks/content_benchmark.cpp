/*
 * Times the reading of fleet and footprint documents and the conversion of footprint maps. The
 * builders at the top compose JSON text from numbered entries, and `mapJpeg` makes an image of the
 * side asked for. The benchmarks prepare this input before their loops, or with the timing paused,
 * so that only the work in question is measured.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <simdjson.h>

#include <cmath>
#include <filesystem>

#include "core/files.h"
#include "core/text.h"
#include "engine/image/codec.h"
#include "engine/image/resize.h"
#include "model/json/json_serializer.h"
#include "services/content/conversion/footprint_jpeg_converters.h"
#include "services/content/document/assemblers.h"
#include "services/content/document/documents.h"

namespace {

using namespace kav::services::kavResourceAccessor;

// Satellite n owns the footprints 10n to 10n + 9, which `satelliteJson` and `fleetJson` must agree
// on for the references to resolve.
constexpr int FOOTPRINTS_PER_SATELLITE = 10;

// Joins what `element` returns for 0 to `count` - 1 into a JSON array; a count of 0 gives "[]".
// Elements go in as they are, so they must be valid JSON already and may be lists themselves.
template <class Element>
std::string listOf(int count, Element element) {
    std::vector<std::string> elements;
    elements.reserve(count);
    for (int i = 0; i < count; ++i) elements.push_back(element(i));
    return "[" + core::join(elements, ",") + "]";
}

std::string satelliteJson(int id) {
    // For satellite 3 this yields 30 to 39.
    const auto footprintId = [id](int i) { return std::to_string(id * FOOTPRINTS_PER_SATELLITE + i); };
    return fmt::format(R"({{"id":{0},"name":"KAV-{0}","coverage_areas":[],"band_ids":[{0}],"footprint_ids":{1}}})", id,
                       listOf(FOOTPRINTS_PER_SATELLITE, footprintId));
}

std::string footprintEntry(int id) {
    return fmt::format(R"({{"id":{0},"title":"Beam {0}","band":"kuband","geo_json_id":{0},"images":[
        {{"size":"high","url":"https://assets.example/{0}.png"}}]}})",
                       id);
}

// For 40 satellites it holds 400 footprints, 400 geo_jsons and 40 bands, so that each id mentioned
// has its entry.
std::string fleetJson(int satellites) {
    const int footprints = satellites * FOOTPRINTS_PER_SATELLITE;
    const auto entry = [](int id) { return fmt::format(R"({{"id":{0},"url":"https://assets.example/{0}"}})", id); };
    return fmt::format(R"({{"satellites_tree":{},"footprints":{},"geo_jsons":{},"bands":{}}})",
                       listOf(satellites, satelliteJson), listOf(footprints, footprintEntry), listOf(footprints, entry),
                       listOf(satellites, entry));
}

/// About 1 MB.
std::string footprintJson() {
    // The index is taken as radians, so neighbouring points lie far apart on the ellipse and the
    // ring crosses itself. That suits parsing, which only needs plausible numbers.
    const auto point = [](int i) { return fmt::format("[{:.5f},{:.5f}]", 40 * std::cos(i), 30 * std::sin(i)); };
    // Ignores its index: the 50 polygons are alike, each a single ring of 1000 points. At some 20
    // characters a point this gives the megabyte.
    const auto polygon = [&](int) { return "[" + listOf(1000, point) + "]"; };
    return R"({"features":[{"geometry":{"type":"MultiPolygon","coordinates":)" + listOf(50, polygon) + "}}]}";
}

/// A sample coverage map, enlarged as a server might send it.
std::string mapJpeg(int side) {
    const engine::Bitmap map = engine::decodeImage(core::readFile(KAV_SAMPLE_MAP));
    return engine::encodeJpeg(engine::resize(map, side, side));
}

/// Otherwise only a large fleet's memory goes back to the system after each round, and its figure is page faults.
void keepFreedMemory() {
    constexpr int plenty = 32 << 20;
    // Both thresholds matter: one keeps free memory at the heap's top from being trimmed, the
    // other keeps blocks below 32 MiB from being mapped and unmapped one by one. They hold for the
    // whole process, hence also for benchmarks that run afterwards.
    mallopt(M_TRIM_THRESHOLD, plenty);
    mallopt(M_MMAP_THRESHOLD, plenty);
}

void readAndAssembleFleet(benchmark::State& state) {
    keepFreedMemory();
    const std::string json = fleetJson(static_cast<int>(state.range()));
    const auto assembler = assemblers::SatelliteAssembler::standalone();
    for ([[maybe_unused]] auto round : state) {
        // The document lives for one round, so freeing it is part of the time.
        const auto document = kav::utils::JsonSerializer::Deserialize<dto::SatelliteJSONDTO>(json);
        benchmark::DoNotOptimize(assembler.WriteSatelliteList(*document));
    }
}

void readFootprint(benchmark::State& state) {
    const kav::model::OptionalText json = footprintJson();
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(documents::readFootprint(json));
}

/// The yardstick for `readFootprint`.
void parseFootprintBare(benchmark::State& state) {
    // simdjson reads a little past the end of its input, which the padding allows for. The padded
    // copy is made once, outside the timing.
    const simdjson::padded_string json = footprintJson();
    // One parser serves all rounds, so its buffers are reused instead of being allocated each
    // time.
    simdjson::dom::parser parser;
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(parser.parse(json).value());
}

/// What a stored map of that side costs the main thread, on which it is brought to 1024x1024.
void convertFootprintImage(benchmark::State& state) {
    const std::string path = std::filesystem::temp_directory_path() / "kav-benchmark-map.jpg";
    const std::string downloaded = mapJpeg(static_cast<int>(state.range()));
    kav::services::footprintJpgConverter::NativeFootprintJpegConverterService converter;
    for ([[maybe_unused]] auto round : state) {
        // Each round must start from the downloaded bytes, whatever the conversion before it left
        // at the path. The pause keeps writing them out of the figure.
        state.PauseTiming();
        core::writeFile(path, downloaded);
        state.ResumeTiming();
        converter.convertFootprint(path, 1024, 1024);
    }
    std::filesystem::remove(path);
}

// The argument is the number of satellites. From 40 to 400 the document grows tenfold, so a time
// that grows much more than that is not linear.
BENCHMARK(readAndAssembleFleet)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(readFootprint)->Unit(benchmark::kMillisecond);
BENCHMARK(parseFootprintBare)->Unit(benchmark::kMillisecond);
BENCHMARK(convertFootprintImage)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
