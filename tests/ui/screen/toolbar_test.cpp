/*
 * Tests how a toolbar, its buttons and the panels service agree on which panel is open. A click or
 * a call to the service starts a change, the old panel is told to hide, and the next one is shown
 * only when the old one reports that it has closed. The panels here hold that report back, so a
 * test can act in the middle of a change.
 */
#include <gmock/gmock.h>

#include "engine/ui/anchoring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "support/fleet/fleet_test.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"
#include "ui/screen/toolbar/toolbar_controller.h"

namespace kav::ui::screen {
namespace {

using namespace engine;
using services::panels::PanelsService;
using testing::ElementsAre;
using toolbar::ToolbarButton;
using toolbar::ToolbarController;

/// Closes when the test says so.
class SlowPanel final : public ToolPanel {
public:
    explicit SlowPanel(PanelId id) : ToolPanel(id) {}

    void show(Vector2 from, bool) override {
        shown = true;
        start = from;
    }
    void adjustLine(Vector2, bool) override {}
    // Only keeps the callback; shown stays true until finishClosing(), as with a panel that is
    // still animating.
    void hide(bool, Callback closeFinished) override { _closeFinished = std::move(closeFinished); }

    // Call it only after hide(), which supplies the callback.
    void finishClosing() {
        shown = false;
        // The member is emptied before the call, so a callback that leads to another hide() does
        // not have its new callback wiped out.
        std::exchange(_closeFinished, {})();
    }

    bool shown = false;
    Vector2 start{0};

private:
    Callback _closeFinished;
};

class ToolbarTest : public support::FleetTest {
protected:
    struct Tool {
        Button& button;
        SlowPanel& panel;
    };

    ToolbarTest() {
        context.InjectDependencies(controller);
        controller.preparePanelChange.add(
            [this](ToolPanel* next) { announced.push_back(next ? next->panelId() : PanelId::NONE); });
    }

    /// A button of 40 by 40 at that height, and behind a proxy a panel of 100 by 100 in the middle of the screen.
    Tool tool(PanelId id, float buttonY) {
        Button& button = canvas.addRect("button").add<Button>();
        button.rect().setAnchoring({.anchoredPosition = {200, buttonY}, .sizeDelta = {40, 40}});
        SceneObject& proxy = canvas.addRect("proxy");
        // Button and panel are matched by the id they share. The controller is given the proxy,
        // while the test keeps the panel beneath it.
        tools._buttons.emplace_back(button.object().add<ToolbarButton>(id));
        tools._panels.emplace_back(proxy.add<utils::ToolPanelProxy>(id));
        return {button, proxy.addRect("panel").add<SlowPanel>(id)};
    }

    // The order of these members matters: each tool() call needs the canvas and adds to tools, and
    // the controller is created from tools once all three are in it.
    toolbar::ToolbarControllerValues tools;
    SceneObject& canvas = root().addRect("canvas").add<Canvas>().object();
    Tool search = tool(PanelId::SEARCH, 300);
    Tool link = tool(PanelId::LINK, -300);
    Tool filters = tool(PanelId::FILTERS, 300);
    ToolbarController& controller = canvas.add<ToolbarController>(tools);
    PanelsService& panels = service<PanelsService>();
    std::vector<PanelId> announced;
};

TEST_F(ToolbarTest, TheNextPanelOpensOnceTheLastHasClosedAndClicksMeanwhileAreIgnored) {
    search.button.clicked.raise();
    link.button.clicked.raise();
    // Search is still closing for the sake of link, so this click is lost: FILTERS is not among
    // the announced panels below.
    filters.button.clicked.raise();
    EXPECT_FALSE(link.panel.shown);

    search.panel.finishClosing();
    EXPECT_TRUE(link.panel.shown);
    EXPECT_EQ(panels.visiblePanel(), PanelId::LINK);

    link.button.clicked.raise();
    link.panel.finishClosing();
    EXPECT_EQ(panels.visiblePanel(), PanelId::NONE);
    EXPECT_THAT(announced, ElementsAre(PanelId::SEARCH, PanelId::LINK, PanelId::NONE));
}

TEST_F(ToolbarTest, AfterAClosingOnlyThePanelThatTheServiceNamesThenOpens) {
    panels.openPanel(PanelId::SEARCH);
    panels.openPanel(PanelId::LINK);
    // Unlike a click, a call to the service counts during a closing: FILTERS replaces LINK as the
    // panel to open next.
    panels.openPanel(PanelId::FILTERS);
    EXPECT_FALSE(filters.panel.shown);
    search.panel.finishClosing();
    EXPECT_FALSE(link.panel.shown);
    EXPECT_TRUE(filters.panel.shown);

    panels.openPanel(PanelId::LINK);
    // No tool here has the id OFFICE, so nothing opens, and LINK is no longer the panel named.
    panels.openPanel(PanelId::OFFICE);
    filters.panel.finishClosing();
    EXPECT_FALSE(link.panel.shown);
}

TEST_F(ToolbarTest, OnlyTheVisiblePanelCanAskToBeClosed) {
    search.button.clicked.raise();
    link.button.clicked.raise();
    search.panel.finishClosing();

    // Search has closed by now, so its request must not shut link.
    search.panel.fireCloseEvent();
    EXPECT_EQ(panels.visiblePanel(), PanelId::LINK);
    link.panel.fireCloseEvent();
    EXPECT_EQ(panels.visiblePanel(), PanelId::NONE);
}

TEST_F(ToolbarTest, APanelOpensFromTheEdgeOfItsButtonThatFacesIt) {
    search.button.clicked.raise();
    // The button's centre is at y = 300 and it is 40 high, so the edge towards the middle of the
    // screen is at 300 - 20 = 280. For link, below the middle, it is the upper edge at -280.
    EXPECT_EQ(search.panel.start, Vector2(200, 280));

    link.button.clicked.raise();
    search.panel.finishClosing();
    EXPECT_EQ(link.panel.start, Vector2(200, -280));

    // With horizontal links the side edge is used: 200 - 20 = 180, at the height of the button's
    // centre.
    controller.useHorizontalLinks = true;
    filters.button.clicked.raise();
    link.panel.finishClosing();
    EXPECT_EQ(filters.panel.start, Vector2(180, 300));
}

}  // namespace
}  // namespace kav::ui::screen
