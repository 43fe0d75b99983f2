/*
 * Times whole engine frames of a scene full of sprites and texts, drawn into an offscreen surface,
 * while it rests, slides, slides under a post effect or changes size. Each benchmark builds its
 * own Panel, which owns the engine, and hands it a function that alters the scene before a frame.
 * A hand-driven clock moves on by a fixed step per frame, so the motion depends on the number of
 * frames and not on the speed of the machine.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/platform/clock.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_surface.h"
#include "engine/render/post_effect.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

using namespace engine;

/// 200 texts and 200 sprites on a screen of 1280 by 800.
class Panel {
public:
    Panel() {
        _renderer.attach(std::make_unique<OffscreenSurface>());
        _camera.add<Camera>({._orthographic = true, ._nearClip = -1});
        // Columns 0 to 7 give x from -600 to 450, and rows 0 to 24 give y from -360 to 360.
        for (int row = 0; row < 25; ++row)
            for (int column = 0; column < 8; ++column) addEntry(Vector3(column * 150 - 600, row * 30 - 360, 0));
    }

    SceneObject& camera() { return _camera; }
    Transform& content() { return _content.transform(); }

    void measure(benchmark::State& state, const std::function<void(float seconds)>& change) {
        // Three untimed frames come first, so that what they make on first use stays out of
        // resources_made.
        for (int frame = 0; frame < 3; ++frame) runFrame(change);
        const int madeBefore = _renderer.resourceCounts().everMade;
        double drawn = 0;
        for ([[maybe_unused]] auto iteration : state) drawn += runFrame(change);
        state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
        // Taken from the last frame alone, whereas "drawn" is an average over the iterations and
        // "resources_made" a total for the timed loop.
        state.counters["draw_calls"] = _renderer.lastFrame().drawCalls;
        state.counters["resources_made"] = _renderer.resourceCounts().everMade - madeBefore;
    }

private:
    void addEntry(const Vector3& position) {
        SceneObject& entry = _content.addChild();
        entry.transform().setLocalPosition(position);
        entry.add<SpriteRenderer>({._sprite = Sprite::named("satellite"), ._pivot = {1, 0.5f}});
        entry.add<TextMesh>({._text = "Europe Ku-band", ._anchor = TextAnchor::MiddleLeft});
    }

    bool runFrame(const std::function<void(float)>& change) {
        _clock->advance(1.0 / 60);
        change(static_cast<float>(_clock->seconds()));
        _engine.runFrame();
        _renderer.finish();
        return _renderer.lastFrame().drawn;
    }

    // The order of these members matters: the clock must exist before the engine that is given it,
    // and the engine before its root can yield the camera and the content.
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    Engine _engine{{.resourceFolders = {packagedResourceFolder()}, .clock = _clock}};
    RenderSystem& _renderer = RenderSystem::current();
    SceneObject& _camera = _engine.root().addChild();
    SceneObject& _content = _engine.root().addChild();
};

// Leaves the frame untouched, so the gap between this benchmark and panelSliding is the price of
// merely having an effect on the camera.
struct IdleEffect final : PostEffect {
    void onRenderImage(const RenderTexture& /*frame*/) override {}
};

void slide(Panel& panel, benchmark::State& state) {
    panel.measure(state, [&](float time) { panel.content().setLocalPosition({std::sin(time) * 20, 0, 0}); });
}

void panelAtRest(benchmark::State& state) {
    Panel().measure(state, [](float) {});
}

void panelSliding(benchmark::State& state) {
    Panel panel;
    slide(panel, state);
}

void panelSlidingThroughAPostEffect(benchmark::State& state) {
    Panel panel;
    panel.camera().add<IdleEffect>();
    slide(panel, state);
}

void panelGrowingAndShrinking(benchmark::State& state) {
    Panel panel;
    // The sine keeps the scale between 0.5 and 1.5.
    panel.measure(state, [&](float time) { panel.content().setLocalScale(Vector3(1 + std::sin(time) / 2)); });
}

BENCHMARK(panelAtRest)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(panelSliding)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(panelSlidingThroughAPostEffect)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(panelGrowingAndShrinking)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
