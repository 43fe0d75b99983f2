// What a panel of 100 texts and 100 sprites costs in a frame: at rest, while it scrolls, and while its texts change.

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/engine.h"
#include "engine/image/bitmap.h"
#include "engine/render/offscreen_surface.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr int ROWS = 100;
// Frames run before the counters are read, so that the first layouts and resources of a new panel
// are not charged to the timed loop.
constexpr int SETTLING_FRAMES = 5;

// A row is a layout group with two children, the icon and then the text. panelWithChangingText
// relies on there being a Text below each row.
void addRow(SceneObject& grid, const Sprite& icon, int number) {
    SceneObject& row = grid.addRect();
    row.add<HorizontalLayoutGroup>({.spacing = 8, .across = Align::Center});
    row.addRect().add<Image>({.sprite = icon});
    row.addRect().add<Text>({.text = "Footprint " + std::to_string(number)});
}

/// Gives the grid of rows.
SceneObject& addPanel(SceneObject& parent) {
    // The canvas holds the panel, and the panel holds the grid. The clip sits on the panel, so it
    // stays in place while panelScrolling moves the grid beneath it.
    SceneObject& canvas = parent.addRect();
    canvas.add<Canvas>();
    SceneObject& panel = canvas.addRect();
    panel.rect().setSizeDelta({680, 720});
    panel.add<Image>({.color = Color::hex(0x091428, 0.96f)});
    panel.add<Image>({.color = WHITE.withAlpha(0.16f), .outline = 1});
    panel.add<RectClip>();

    SceneObject& grid = panel.addRect();
    grid.rect().setAnchoring(stretched());
    // The padding takes 20 from both sides of the panel's 680, which leaves 640, the width of four
    // cells of 160.
    grid.add<GridLayoutGroup>({.padding = Padding::all(20), .cellSize = {160, 28}});
    const Sprite icon(Bitmap(48, 48, 3), Vector2(24));
    for (int number = 0; number < ROWS; ++number) addRow(grid, icon, number);
    return grid;
}

// Builds a fresh engine and panel for each call, outside the timed loop. The change is applied
// before each frame and gets a frame number that starts at 1.
void measureFrames(benchmark::State& state, const std::function<void(SceneObject& grid, int frame)>& change) {
    Engine engine({.resourceFolders = {packagedResourceFolder()}});
    RenderSystem& renderer = RenderSystem::current();
    renderer.attach(std::make_unique<OffscreenSurface>());
    SceneObject& grid = addPanel(engine.root());
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) engine.runFrame();

    // Both counts run on from the settling frames, so they are read here and subtracted at the
    // end.
    const auto rebuildsBefore = layoutRebuildCount();
    const int resourcesBefore = renderer.resourceCounts().everMade;
    int frames = 0;
    int drawn = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        change(grid, ++frames);
        engine.runFrame();
        // A frame that was not drawn adds nothing to the sums but still counts as an iteration.
        // With 1000 iterations of which 10 draw with 12 calls each, "drawn" is 0.01 and
        // "draw_calls" 0.12.
        if (!renderer.lastFrame().drawn) continue;
        renderer.finish();
        ++drawn;
        drawCalls += renderer.lastFrame().drawCalls;
    }

    const auto perFrame = [](auto total) {
        return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    };
    state.counters["drawn"] = perFrame(drawn);
    state.counters["draw_calls"] = perFrame(drawCalls);
    state.counters["layouts"] = perFrame(layoutRebuildCount() - rebuildsBefore);
    // A plain total, unlike the averages above, so that even one new resource in a long run shows
    // as 1.
    state.counters["new_resources"] = renderer.resourceCounts().everMade - resourcesBefore;
}

void panelAtRest(benchmark::State& state) {
    measureFrames(state, [](SceneObject& /*grid*/, int /*frame*/) {});
}

void panelScrolling(benchmark::State& state) {
    // The offset climbs from 1 to 39, drops to 0 at frame 40 and starts again, so the grid never
    // drifts away.
    measureFrames(state, [](SceneObject& grid, int frame) { grid.rect().setAnchoredPosition({0, frame % 40}); });
}

void panelWithChangingText(benchmark::State& state) {
    measureFrames(state, [](SceneObject& grid, int frame) {
        // Frame 1 changes row 1, frame 100 row 0 and frame 101 row 1 again. The number in the text
        // keeps rising, so a row never gets the text it already has.
        grid.child(frame % ROWS).findInChildren<Text>()->setText("Beam " + std::to_string(frame));
    });
}

void hitTest(benchmark::State& state) {
    Engine engine({.resourceFolders = {packagedResourceFolder()}});
    addPanel(engine.root());
    engine.runFrame();
    // No frame runs in this loop, so it times the query alone. DoNotOptimize keeps the compiler
    // from dropping a result that nobody reads.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(uiObjectAt({640, 400}));
}

BENCHMARK(panelAtRest)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(panelScrolling)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(panelWithChangingText)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(hitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
