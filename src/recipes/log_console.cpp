/*
 * Builds a canvas with a log panel and its tab at the left edge, then gives the panel, text,
 * scrollbar and tab to a console controller, which works them from then on.
 */
#include "recipes/log_console.h"

#include "engine/ui/controls/scrollbar.h"
#include "infrastructure/logging/appenders/ui_console_controller.h"
#include "recipes/widgets/controls.h"
#include "recipes/widgets/screen_canvas.h"

namespace kav::recipes {

namespace {

constexpr TextStyle LOG_LINE{.size = 12};

Scrollbar& scrollbar(SceneObject& panel) {
    SceneObject& track = placed(panel.addRect("scrollbar"), alongEdge(Edge::Right, theme::PADDING));
    paint(track, theme::DIVIDER);
    SceneObject& handle = overlay(track, "handle");
    paint(handle, theme::ACCENT);
    // With the direction from top to bottom, 1 puts the handle at the lower end.
    return track.add<Scrollbar>({.handle = handle.rect(), .direction = Direction::TopToBottom, .value = 1});
}

}  // namespace

void logConsole(SceneObject& root) {
    SceneObject& canvas = root.addRect("log console");
    makeScreenCanvas(canvas, {800, 800}, 200);

    SceneObject& place = placed(canvas.addRect("place"), pinned({0, 0.5f}, {720, 480}));
    SceneObject& panel = overlay(place, "panel");
    paint(panel, theme::PANEL_WITHOUT_BLUR);
    frame(panel);
    Text& lines = label(panel, LOG_LINE, theme::TEXT, TextAnchor::UpperLeft);
    // The wider right margin keeps the lines clear of the scrollbar on that edge.
    placed(lines.object(), stretched({.left = 12, .right = 32, .top = 12, .bottom = 12}));

    // The tab belongs to `place` and not to the panel, so it stays put when the panel is moved or
    // hidden.
    Button& tab = iconButton(place, "log console button", "chevron-left", theme::TEXT);
    frame(tab.object());
    placed(tab.object(), pinned({0, 0}, Vector2(theme::ROW)));

    canvas.add<halcyra::logging::appenders::UIConsoleController>(
        {._consolePanel = panel.rect(), ._textField = lines, ._scrollbar = scrollbar(panel), ._closeButton = tab});
}

}  // namespace kav::recipes
