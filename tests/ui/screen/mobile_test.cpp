/*
 * Checks the phone layout on a screen of 1080 by 1920: the viewport squeezed between side panels,
 * the slide of a panel to the toolbar, and the scaling of a panel to the screen. Panels are strips
 * along a canvas edge, so their widths decide what remains for the globe or how far a slide
 * travels. Expected values are in pixels or canvas units, which differ only where a CanvasScaler
 * is added.
 */
#include "engine/render/camera.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls/button.h"
#include "ui/components/canvas_test.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/mobile/mobile_tool_panel_animation_controller.h"
#include "ui/screen/mobile/mobile_toolbar_panel.h"
#include "ui/screen/mobile/mobile_viewport_controller.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"

namespace kav::ui::screen {
namespace {

using namespace engine;
using animations::MobileToolPanelAnimationController;
using animations::MobileToolPanelScaler;
using ui::utils::UIModuleScaler;

class PlainPanel final : public AnimatedToolPanel {
public:
    PlainPanel() : AnimatedToolPanel(PanelId::FILTERS) {}
};

class Mobile : public support::CanvasTest {
protected:
    // Sets the screen before the test body creates a canvas or a component that measures it.
    Mobile() { Engine::current().setScreen({1080, 1920, 420}); }

    static SceneObject& strip(SceneObject& parent, Edge edge, float width) {
        SceneObject& object = parent.addRect();
        object.rect().setAnchoring(alongEdge(edge, width));
        return object;
    }
};

TEST_F(Mobile, TheViewportTakesTheGapBetweenTheActivePanels) {
    // Matching a width of 720 on a screen of 1080 makes a canvas unit 1.5 pixels, so the left
    // panel covers 300 * 1.5 = 450 pixels.
    canvas().add<CanvasScaler>({.mode = ScaleMode::MatchWidth, .referenceResolution = {720, 1}});
    auto& left = strip(canvas(), Edge::Left, 0).add<utils::ToolPanelProxy>(PanelId::FILTERS);
    auto& right = strip(canvas(), Edge::Right, 0).add<utils::ToolPanelProxy>(PanelId::FILTERS);
    SceneObject& leftPanel = strip(left.object(), Edge::Left, 300).add<PlainPanel>().object();
    SceneObject& rightPanel = strip(right.object(), Edge::Right, 250).add<PlainPanel>().object();
    // The panel's own scale counts too: 250 * 2 * 1.5 = 750 pixels on the right.
    rightPanel.rect().setLocalScale({2, 2, 1});
    auto& globe = root().addChild().add<Camera>({._fieldOfView = 50});
    auto& overlays = root().addChild().add<Camera>({._orthographic = true});
    Transform& container = root().addChild().transform();
    canvas()
        .add<view::orbitalPage::camera::MobileViewportController>(
            {globe, overlays, overlays, container, container, {left}, {right}})
        .setup();

    // The horizontal angle stays 50 degrees, so the vertical one grows as the viewport narrows: 2
    // * atan(tan 25° * 1920 / 1080) is 79.317. The shift is the middle of the screen less that of
    // the viewport: 540 - (450 + 630 / 2) = -225. Overlapping panels would leave a negative width,
    // and 1 is used instead.
    const struct {
        bool left, right;
        float offset, width, fieldOfView, shift;
    } cases[] = {
        {false, false, 0, 1080, 79.317f, 0},
        {true, false, 450, 630, 109.734f, -225},
        {false, true, 0, 330, 139.534f, 375},
        {true, true, 450, 1, 179.872f, 89.5f},  // They overlap.
    };
    for (const auto& expected : cases) {
        leftPanel.setActive(expected.left);
        rightPanel.setActive(expected.right);
        // The viewport follows the active panels in the next frame, not within setActive().
        runFrames(1);
        EXPECT_EQ(globe.pixelRect(), (Rect{expected.offset, 0, expected.width, 1920}));
        EXPECT_EQ(overlays.pixelRect(), globe.pixelRect());
        EXPECT_NEAR(globe.fieldOfView(), expected.fieldOfView, 0.01);
        EXPECT_EQ(container.localPosition().x, expected.shift);
    }
}

TEST_F(Mobile, APanelSlidesEvenlyToTheToolbarAndReportsOnce) {
    SceneObject& bar = strip(canvas(), Edge::Right, 100.5f);
    auto& toolbarPanel =
        bar.add<toolbar::MobileToolbarPanel>({._toggleButton = bar.add<Button>(), ._toolbar = bar.addRect().rect()});
    SceneObject& panel = strip(canvas(), Edge::Right, 301);
    auto& slide = panel.add<MobileToolPanelAnimationController>();
    slide.setToolbarPanel(toolbarPanel);
    // How far the panel has come in from the right edge of the screen; negative while it is still
    // outside.
    const auto inset = [&] { return -panel.rect().anchoredPosition().x; };

    int opened = 0;
    int closed = 0;
    slide.startClosingAnimation([&] { ++closed; });
    // Opening cancels the closing that has just begun, whose callback is then not called, and it
    // puts the panel at its start, fully outside, before a frame has run.
    slide.startOpeningAnimation({}, false, [&] { ++opened; });
    EXPECT_EQ(inset(), -301);
    runFrames(9);
    // After nine frames 200 of the 400 units from -301 to 99 are done, and the slide is over
    // within the next thirty.
    EXPECT_NEAR(inset(), -101, 0.1);
    runFrames(30);
    EXPECT_EQ(inset(), 99);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);

    panel.setActive(false);
    slide.startClosingAnimation([&] { ++closed; });
    // The callback therefore comes within the call, or whoever waits for the closing would wait
    // forever.
    EXPECT_EQ(closed, 1) << "an inactive panel gets no frames to slide in";
}

TEST_F(Mobile, APanelIsScaledToTheScreenWhenItIsEnabled) {
    // A height of 1600 limits the scale to 1920 / 1600 = 1.2; at 960 it is 1.6, less than the 2
    // that would fit. Without a fixed width the content is stretched to 1202, two more than the
    // 1920 / 1.6 = 1200 that fill the screen; with one it stays at 100.
    const struct {
        bool fixedWidth;
        float height, scale, contentHeight;
    } cases[] = {{false, 960, 1.6f, 1202}, {true, 1600, 1.2f, 100}, {true, 960, 1.6f, 100}};
    for (const auto& expected : cases) {
        SceneObject& panel = box(canvas(), {540, expected.height}).object();
        RectTransform& content = panel.addRect().rect();
        // Added before the panel scaler and set to MANUAL, as the scale is to come from the panel
        // scaler.
        panel.add<UIModuleScaler>({._scaleStrategy = UIModuleScaler::ScaleStrategy::MANUAL});
        panel.add<MobileToolPanelScaler>({content, 80, expected.fixedWidth});
        EXPECT_FLOAT_EQ(panel.rect().localScale().x, expected.scale);
        EXPECT_FLOAT_EQ(content.height(), expected.contentHeight);
    }
}

}  // namespace
}  // namespace kav::ui::screen
