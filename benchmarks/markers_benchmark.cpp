// What the globe's names and the fleet's markers cost in a frame as their number grows, drawing left out.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "engine/platform/clock.h"
#include "engine/platform/console.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "recipes/globe/earth_icons.h"
#include "recipes/globe/satellite_markers.h"
#include "services/icons/earth_icon_manager.h"
#include "support/fleet/fleet_test.h"
#include "ui/components/common/mobile_detector.h"
#include "view/globe/camera/camera_position_controller.h"

namespace {

using namespace engine;
using namespace kav;
using services::earthIconManager::EarthIconManager;
using services::earthIconManager::EarthIconType;
using view::orbitalPage::camera::CameraPositionController;

// A scene without the application around it, made anew by each benchmark function. The members are
// initialised in their declared order, before the constructor's body: the engine takes the clock,
// and the camera, its controller and the canvas hang in the engine's tree, so they must stay below
// it.
struct Globe {
    Globe() {
        engine.root().addChild().add<view::MobileDetector>();
        canvas.add<Canvas>();
        console::written().add(this, [](const console::Message& message) {
            if (message.severity != console::Severity::Log) std::puts(message.text.c_str());
        });
    }
    // The console's listeners outlast this object, and the one added above is registered under its
    // address, so it has to be removed here.
    ~Globe() { console::written().removeAll(this); }

    // Moves the scene's time by a sixtieth of a second however long the frame really takes, so
    // that animations run the same on any machine.
    void runFrame() {
        clock->advance(1.0 / 60);
        engine.runFrame();
    }

    /// The benchmark's second argument is the camera's degrees a frame.
    void measureFrames(benchmark::State& state) {
        // Long enough for every name to fade in.
        while (engine.time() < 0.5) runFrame();
        // Taken after the warm-up and compared after the loop: "changed" is 1 if the measured
        // frames altered anything on the layers, otherwise 0.
        const auto revision = engine.revision(ALL_LAYERS);
        float longitude = 0;
        for ([[maybe_unused]] auto iteration : state) {
            // At one degree a frame the longitude runs from 1 to 19, then returns to 0 and
            // repeats; at 0 the camera stands still.
            longitude = std::fmod(longitude + static_cast<float>(state.range(1)), 20.f);
            position.setPosition(longitude, 0, 0);
            runFrame();
        }
        state.counters["changed"] = engine.revision(ALL_LAYERS) != revision;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{{.resourceFolders = {packagedResourceFolder()}, .clock = clock}};
    support::FleetServices services;
    Camera& camera = engine.root().addChild().add<Camera>();
    CameraPositionController& position = engine.root().addChild().add<CameraPositionController>({._camera = camera});
    SceneObject& canvas = engine.root().addRect();
};

void names(benchmark::State& state) {
    Globe globe;
    globe.services.context.InjectDependencies(recipes::earthIcons(globe.canvas, globe.camera));
    for (int i = 0; i < state.range(0); ++i) {
        const std::string name = std::to_string(i);
        // Spreads the names over longitudes -10 to 30 and latitudes -21 to 21. As 41 and 43 share
        // no factor, a place recurs only after 1,763 names, more than the largest count here.
        const model::Coordinate place(static_cast<float>(i % 41) - 10, static_cast<float>(i % 43) - 21);
        globe.services.service<EarthIconManager>().addIcon(name, place, EarthIconType::SIGNAL_MARKER, name, {}, 1);
    }
    globe.measureFrames(state);
}

void markers(benchmark::State& state) {
    Globe globe;
    model::OrbitalPositions::List positions;
    for (int i = 0; i < state.range(0); ++i) {
        const auto satellite = std::make_shared<model::Satellite>();
        satellite->title = "KAV-" + std::to_string(i);
        // Spaces the satellites evenly round the full circle, one at each position: 24 of them
        // stand 15 degrees apart, 240 of them 1.5.
        satellite->orbital_position = std::to_string(360.0 * i / static_cast<double>(state.range(0)));
        positions.push_back(std::make_shared<model::OrbitalPosition>(model::OrbitalPosition::List{satellite}));
    }
    // The fleet is in place before the arc is built and its dependencies are injected.
    globe.services.fleet.orbitalPositions = std::make_shared<model::OrbitalPositions>(std::move(positions));
    globe.services.context.InjectDependencies(recipes::satelliteArc(globe.canvas, globe.camera));
    globe.measureFrames(state);
}

// Runs each count with the camera still and with it turning one degree a frame, which sets the
// cost of standing names against that of moving ones.
BENCHMARK(names)
    ->ArgsProduct({{100, 400, 1600}, {0, 1}})
    ->ArgNames({"count", "turning"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(markers)->ArgsProduct({{24, 240}, {0, 1}})->ArgNames({"count", "turning"})->Unit(benchmark::kMicrosecond);

}  // namespace
