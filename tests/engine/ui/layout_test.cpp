/*
 * Builds small trees of layout groups, elements and fitters, lets the layout run and compares the
 * resulting rectangles with numbers worked out by hand. Most tests are tables in which every case
 * gets a fresh parent. Others change one living tree step by step, or count rebuilds to show that
 * changes are gathered and that unaffected parts are left alone. Layout is run either at once with
 * forceLayout() or as part of a frame.
 */
#include <cmath>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LayoutTest = support::EngineTest;

/// From the parent's upper left corner, downwards, to a hundredth.
Rect placeOf(const SceneObject& child) {
    const Rect parent = child.parent()->rect().rect();
    const Rect own = child.rect().rect();
    const Vector2 position(child.rect().localPosition());
    const auto rounded = [](float value) { return std::round(value * 100) / 100; };
    // Rectangles are relative to their own origin and y points up, so the vertical distance runs
    // from the parent's top edge down to the child's. A child of 100 by 100 centred in 200 by 50
    // gives x = 50 and y = -25.
    return {rounded(position.x + own.x - parent.x), rounded(parent.max().y - position.y - own.max().y),
            rounded(own.width), rounded(own.height)};
}

std::vector<Rect> placesOf(const SceneObject& parent) {
    std::vector<Rect> places;
    for (const auto& child : parent.children()) places.push_back(placeOf(*child));
    return places;
}

SceneObject& addElement(SceneObject& parent, const LayoutElementValues& values) {
    return parent.addRect().add<LayoutElement>(values).object();
}

TEST_F(LayoutTest, RowSharesOutItsRoom) {
    struct Case {
        const char* name;
        LinearLayoutValues group;
        std::vector<LayoutElementValues> children;
        std::vector<Rect> expected;
    };
    // The row is 200 by 50. By weight: 40 are preferred, and the spare 160 is split 1 to 3, giving
    // 20 + 40 = 60 and 120. Between minimum and preferred: 100 remain above the minimum where 400
    // are wanted, so each child gets a quarter of its wish, 75 and 25. Children that do not fit
    // run over the far end, even when aligned to it. Stretching splits the spare 180 evenly, 90
    // each. An ignored child takes neither room nor spacing.
    const std::vector<Case> cases{
        {"padding and spacing",
         {.padding = {10, 20, 1, 2}, .spacing = 5},
         {{.preferredWidth = 30}, {.preferredWidth = 40}},
         {{10, 1, 30, 47}, {45, 1, 40, 47}}},
        {"spare room goes by weight",
         {},
         {{.preferredWidth = 20, .flexibleWidth = 1}, {.preferredWidth = 20}, {.flexibleWidth = 3}},
         {{0, 0, 60, 50}, {60, 0, 20, 50}, {80, 0, 120, 50}}},
        {"between minimum and preferred",
         {},
         {{.minWidth = 100, .preferredWidth = 100}, {.preferredWidth = 300}, {.preferredWidth = 100}},
         {{0, 0, 100, 50}, {100, 0, 75, 50}, {175, 0, 25, 50}}},
        {"never below the minimum",
         {.along = Align::End},
         {fixedSize(150, 60), fixedSize(150, 10)},
         {{0, 0, 150, 60}, {150, 0, 150, 50}}},
        {"centred",
         {.along = Align::Center, .across = Align::Center},
         {fixedSize(40, 10), {.preferredWidth = 60, .flexibleHeight = 1}},
         {{50, 20, 40, 10}, {90, 0, 60, 50}}},
        {"at the end", {.along = Align::End, .across = Align::End}, {fixedSize(40, 10)}, {{160, 40, 40, 10}}},
        {"stretched", {.along = Align::Stretch}, {{}, {.preferredWidth = 20}}, {{0, 0, 90, 50}, {90, 0, 110, 50}}},
        {"sizes left alone",
         {.controlsWidth = false, .controlsHeight = false},
         {fixedSize(1, 1), {}},
         {{0, 0, 100, 100}, {100, 0, 100, 100}}},
        {"an ignored child",
         {.spacing = 5},
         {{.preferredWidth = 9, .ignoreLayout = true}, {.preferredWidth = 20}},
         {{50, -25, 100, 100}, {0, 0, 20, 50}}},
    };
    for (const Case& test : cases) {
        SceneObject& row = addBox(root(), {0, 0, 200, 50});
        row.add<HorizontalLayoutGroup>(test.group);
        for (const auto& child : test.children) addElement(row, child);
        forceLayout();
        EXPECT_EQ(placesOf(row), test.expected) << test.name;
    }
}

TEST_F(LayoutTest, GridFillsRowByRowAndAsksForItsHeight) {
    struct Case {
        GridLayoutValues grid;
        Rect lastCell;
        float height;
    };
    // The fifth cell shows the column count. Three cells of 60 with gaps of 10 take exactly 200,
    // so it lands in row two, column two. Padding of 1 leaves 198, enough for just two columns,
    // and it starts a third row at 1 + 2 * 25 = 51. Stretching widens two cells of 90 to 100 each.
    // A cell wider than the grid still gets one column, which makes five rows.
    const std::vector<Case> cases{
        {{.cellSize = {60, 20}, .spacing = {10, 5}}, {70, 25, 60, 20}, 45},
        {{.padding = Padding::all(1), .cellSize = {60, 20}, .spacing = {10, 5}}, {1, 51, 60, 20}, 72},
        {{.cellSize = {40, 20}, .columns = 4, .horizontal = Align::Center}, {20, 20, 40, 20}, 40},
        {{.cellSize = {90, 20}, .horizontal = Align::Stretch}, {0, 40, 100, 20}, 60},
        {{.cellSize = {300, 20}}, {0, 80, 300, 20}, 100},
    };
    for (const Case& test : cases) {
        SceneObject& grid = addBox(root(), {0, 0, 200, 0});
        grid.add<GridLayoutGroup>(test.grid);
        // The box starts with no height, so its final height comes from what the grid asks for.
        grid.add<ContentSizeFitter>({.vertical = Fit::Preferred});
        for (int i = 0; i < 5; ++i) grid.addRect();
        forceLayout();
        EXPECT_EQ(placeOf(grid.child(4)), test.lastCell);
        EXPECT_EQ(grid.rect().height(), test.height);
    }
}

TEST_F(LayoutTest, AspectFitterFollowsItsParent) {
    const std::vector<std::pair<AspectMode, Vector2>> cases{{AspectMode::WidthControlsHeight, {300, 150}},
                                                            {AspectMode::HeightControlsWidth, {100, 50}},
                                                            {AspectMode::FitInParent, {100, 50}},
                                                            {AspectMode::EnvelopeParent, {300, 150}}};
    for (const auto& [mode, size] : cases) {
        SceneObject& parent = addBox(root(), {0, 0, 100, 50});
        SceneObject& child = parent.addRect();
        child.rect().setAnchoring(stretched());
        child.add<AspectRatioFitter>({.mode = mode, .ratio = 2});
        forceLayout();
        // At 100 by 50 the parent has the child's ratio of 2, and the modes would all give the
        // same size. Only the wider parent tells them apart: 300 calls for a height of 150, and 50
        // for a width of 100.
        parent.rect().setSizeDelta({300, 50});
        forceLayout();
        EXPECT_EQ(child.rect().size(), size) << static_cast<int>(mode);
    }
}

TEST_F(LayoutTest, WrappedTextIsMeasuredAtTheWidthItGetsInOneRebuild) {
    SceneObject& panel = addBox(root(), {0, 0, 120, 0});
    panel.add<VerticalLayoutGroup>({.padding = Padding::all(10)});
    panel.add<ContentSizeFitter>({.vertical = Fit::Preferred});
    SceneObject& row = panel.addRect();
    row.add<HorizontalLayoutGroup>();
    // Of the panel's 120, padding takes 20 and this element 40, which leaves 60 for the text, so
    // each word gets its own line. The height is right only if it is measured after that width is
    // known, and this must not cost a second rebuild.
    addElement(row, fixedSize(40, 5));
    Text& text = row.addRect().add<Text>({.text = "alpha gamma omega", .wrap = true});

    runFrames();
    EXPECT_EQ(layoutRebuildCount(), 1);
    EXPECT_EQ(text.layout().lineCount(), 3);
    EXPECT_FALSE(text.layout().isCut());
    EXPECT_NEAR(panel.rect().height(), 20 + 3 * text.lineHeight(), 0.01);

    // The panel must also shrink again when fewer lines are needed.
    text.setText("alpha");
    runFrames();
    EXPECT_NEAR(panel.rect().height(), 20 + text.lineHeight(), 0.01);
    EXPECT_FALSE(text.layout().isCut());
}

TEST_F(LayoutTest, EveryKindOfChangeIsFollowed) {
    SceneObject& column = addBox(root(), {0, 0, 100, 0});
    column.add<VerticalLayoutGroup>();
    column.add<ContentSizeFitter>({.vertical = Fit::Preferred});
    SceneObject& inner = column.addRect();
    // This group leaves heights alone, so its child's own size counts, and a resize of that child
    // has to travel up two levels.
    inner.add<VerticalLayoutGroup>({.controlsHeight = false});
    SceneObject& free = addBox(inner, {0, 0, 1, 1});
    auto& element = addElement(column, {.preferredHeight = 10}).get<LayoutElement>();
    SceneObject& other = addElement(column, {.preferredHeight = 100});

    // The steps build on each other. The start is 1 + 10 + 100 = 111; disabling the element later
    // takes its 20 from 122, and the fitter raises the free child from 2 to 3. The last step must
    // stay last, because it destroys the object that earlier steps refer to.
    const std::vector<std::pair<std::function<void()>, float>> steps{
        {[] {}, 111},
        {[&] { element.setPreferredHeight(20); }, 121},
        {[&] { free.rect().setSize(Axis::Vertical, 2); }, 122},
        {[&] { other.setActive(false); }, 22},
        {[&] { other.setActive(true); }, 122},
        {[&] { element.setEnabled(false); }, 102},
        {[&] {
             free.add<LayoutElement>({.preferredHeight = 3});
             free.add<ContentSizeFitter>({.vertical = Fit::Preferred});
         },
         103},
        {[&] { inner.add<LayoutElement>({.ignoreLayout = true}); }, 100},
        {[&] { destroy(other); }, 0},
    };
    for (const auto& [change, height] : steps) {
        change();
        runFrames(2);
        EXPECT_EQ(column.rect().height(), height);
    }
}

TEST_F(LayoutTest, OnlyWhatChangedIsRebuiltAndNothingLoops) {
    // arrange() is called once for each axis, so one rebuild adds two passes.
    struct Restless final : LayoutComponent, LayoutController {
        void arrange(Axis /*axis*/) override {
            ++passes;
            if (asksAgain) setDirty();
        }
        int passes = 0;
        bool asksAgain = false;
    };
    SceneObject& canvas = addCanvas(root());
    auto& bystander = canvas.addRect().add<Restless>();
    SceneObject& column = canvas.addRect();
    column.add<VerticalLayoutGroup>();
    auto& element = addElement(column, {}).get<LayoutElement>();
    runFrames();
    const auto settled = layoutRebuildCount();

    runFrames(3);
    EXPECT_EQ(layoutRebuildCount(), settled);

    // Two changes before the same frame lead to one rebuild, and the bystander keeps the two
    // passes from its first layout.
    element.setPreferredHeight(5);
    element.setMinHeight(5);
    runFrames(3);
    EXPECT_EQ(layoutRebuildCount(), settled + 1);
    EXPECT_EQ(bystander.passes, 2);

    // Asking for layout from within arrange() must not go on forever: one rebuild is made, and the
    // count goes from 2 to 4.
    bystander.asksAgain = true;
    bystander.setDirty();
    forceLayout();
    EXPECT_EQ(bystander.passes, 4);
}

TEST_F(LayoutTest, CanvasFollowsTheScreenAtItsScalersScale) {
    // The screen is 2000 by 1000 at 300 dots per inch. Physical size gives 300 / 96 = 3.125, and
    // matching gives 2000 / 500 = 4 by width or 1000 / 500 = 2 by height. Expand takes the smaller
    // of 2 and 4, so that the whole reference area fits. An empty reference falls back to 1 and
    // avoids a division by zero.
    const std::vector<std::pair<CanvasScalerValues, float>> cases{
        {{.scaleFactor = 1.25f}, 1.25f},
        {{.mode = ScaleMode::ConstantPhysicalSize}, 3.125f},
        {{.mode = ScaleMode::MatchWidth, .referenceResolution = {500, 500}}, 4},
        {{.mode = ScaleMode::MatchHeight, .referenceResolution = {500, 500}}, 2},
        {{.mode = ScaleMode::Expand, .referenceResolution = {1000, 250}}, 2},
        {{.mode = ScaleMode::MatchWidth, .referenceResolution = {0, 0}}, 1},
    };
    for (const auto& [values, scale] : cases) {
        restart();
        SceneObject& canvas = addCanvas(root());
        canvas.add<CanvasScaler>(values);
        // The screen changes after the canvas and its scaler exist, so they have to follow it.
        // Whatever the scale, the canvas must cover the full screen: at 4 it is 500 by 250 units
        // in size.
        engine().setScreen({2000, 1000, 300});
        runFrames();
        EXPECT_EQ(canvas.rect().localScale(), Vector3(scale, scale, 1));
        EXPECT_EQ(screenRectOf(canvas.rect()), (Rect{0, 0, 2000, 1000}));
        EXPECT_EQ(canvas.rect().position(), Vector3(0));
    }
}

}  // namespace
}  // namespace engine
