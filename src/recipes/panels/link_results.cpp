/*
 * Builds the view of a found link: a card with four steps joined by lines, a bar to go to the
 * previous or next link, and a button for a new search. The texts, buttons and marks of the steps
 * are gathered into the values of one `LinkResultPanel`, which also handles their clicks. A
 * sideways scroll view moves the card and reports to `LinkSwipe`. The new search button is
 * returned unconnected, for the caller to wire.
 */
#include "recipes/panels/link_results.h"

#include "engine/ui/controls/scroll_view.h"
#include "recipes/panels/panel_frame.h"
#include "recipes/widgets/panels.h"
#include "ui/components/accordion/height_layouts.h"
#include "ui/components/common/contrast.h"
#include "ui/screen/link/link_swipe.h"
#include "ui/screen/search/location_focuser.h"

namespace kav::recipes {

using namespace ui::screen::linkPanel;

namespace {

// Shared by the marks, the focus disc and the lines between the steps, so that they stay aligned.
constexpr float DISC = 40;
// Leaves (50 - 40) / 2 = 5 units above and below a disc, which the lines of `chain` have to
// bridge.
constexpr float STEP_HEIGHT = 50;

// `point` is the transform of the step's mark, a place for the focus to go. `lines` is kept so
// that `detail` can add a text under the name later.
struct Step {
    Button& button;
    Transform& point;
    Text& name;
    SceneObject& lines;
};

Step step(SceneObject& steps, const std::string& role, const std::string& sprite, Transform& focus) {
    SceneObject& root = row(steps, role + " step", Padding::symmetric(theme::PADDING, 0), 16);
    root.add<LayoutElement>({.minHeight = STEP_HEIGHT, .flexibleHeight = 0});
    Button& button = root.add<Button>(glowWhenPressed(root));

    const Medallion mark = medallion(root, "mark", sprite, DISC);
    // Only the ring and the glyph are drawn, so that the focus disc, which lies beneath the steps,
    // shows through.
    mark.disc.setColor(TRANSPARENT);
    mark.ring.setColor(theme::QUIET.withAlpha(0.7f));
    // Two discs of 40 units stop overlapping once their centres are 40 apart, which is the reach
    // given here.
    mark.root.add<ui::utils::DarkOverFocus>(
        {._glyph = mark.glyph, ._focus = focus, ._over = theme::ON_ACCENT, ._away = theme::TEXT, ._reach = DISC});

    SceneObject& lines = fillingWidth(column(root, "lines", {.spacing = 1}));
    caption(lines, "link.step." + role);
    return {button, mark.root.transform(), label(lines, theme::EMPHASIS), lines};
}

// Adds a second line under the step's name. Markup is off unless asked for, as it is for the
// teleport's features alone.
Text& detail(const Step& step, bool readsMarkup = false) {
    TextStyle style = theme::NOTE;
    style.lineSpacing = 1;
    style.richText = readsMarkup;
    return label(step.lines, style, theme::QUIET);
}

/// The line from one step's disc to the next; it gives way where room is short.
SceneObject& chain(SceneObject& steps) {
    SceneObject& gap = steps.addRect("chain");
    gap.add<LayoutElement>({.minHeight = 0, .preferredHeight = 32});
    SceneObject& line = gap.addRect("line");
    // Sideways, the padding plus half a disc is the centre of the marks. The line is 50 - 40 = 10
    // units taller than its gap, 5 at each end: a gap of 32 gives a line of 42, which touches the
    // discs of steps at their least height.
    line.rect().setAnchoring({.anchorMin = {0, 0},
                              .anchorMax = {0, 1},
                              .anchoredPosition = {theme::PADDING + DISC / 2, 0},
                              .sizeDelta = {1, STEP_HEIGHT - DISC}});
    paint(line, theme::QUIET.withAlpha(0.7f));
    return gap;
}

}  // namespace

LinkResults linkResults(SceneObject& views, const LinkDisplay& globe,
                        ui::screen::searchPanel::LocationFocuser& focuser) {
    SceneObject& root = placed(column(views, "result view"), stretched());
    root.setActive(false);

    SceneObject& window = paint(root.addRect("window"), TRANSPARENT).object();
    // `pulled` is what the scroll view moves, while the card inside it is what the panel gets, so
    // that each can shift without disturbing the other.
    SceneObject& pulled = overlay(window, "pulled");
    SceneObject& card = overlay(pulled, "link card");
    // Made before the steps so that it lies under their rings and glyphs.
    Transform& focus = icon(card, "disc", theme::ACCENT, DISC).transform();
    SceneObject& steps = placed(column(card, "steps", {.padding = {.top = 4, .bottom = 12}}), stretched());
    // The window takes its height from the steps, up to `MAX_BODY_HEIGHT`.
    window.add<MaxHeightLayout>({._content = steps.get<LayoutGroup>(), ._maxHeight = MAX_BODY_HEIGHT});

    const Step source = step(steps, "source", "pin", focus);
    // The only line that is kept: the panel gets it together with the source step above it.
    SceneObject& sourceLink = chain(steps);
    const Step teleport = step(steps, "teleport", "teleport", focus);
    chain(steps);
    const Step satellite = step(steps, "satellite", "satellite", focus);
    chain(steps);
    const Step destination = step(steps, "destination", "pin", focus);

    spacer(root);
    SceneObject& navigation = withHeight(root.addRect("navigation"), theme::ROW);
    paint(navigation, theme::RAISED);
    rule(navigation, Edge::Top);
    SceneObject& buttons = placed(row(navigation, "buttons", Padding::symmetric(10, 0)), stretched());
    Button& previous = iconButton(buttons, "previous link button", "chevron-left", theme::TEXT);
    spacer(buttons);
    Button& next = iconButton(buttons, "next link button", "chevron-right", theme::TEXT);
    Button& newSearch = outlineButton(panelFooter(root), "new search button", "link.newSearch");

    // `detail` makes its labels while these values are being filled in, which puts them below the
    // names made by `step`.
    const LinkResultPanelValues values{
        .countText = label(navigation, {.font = Font::Medium}, theme::TEXT, TextAnchor::MiddleCenter),
        .sourceName = source.name,
        .teleportName = teleport.name,
        .teleportFeaturesText = detail(teleport, true),
        .satelliteName = satellite.name,
        .satellitePositionText = detail(satellite),
        .destinationName = destination.name,
        .footprintName = detail(destination),
        .linkPanel = card.rect(),
        ._sourceItem = source.button.object(),
        ._sourceLink = sourceLink,
        ._navigation = navigation,
        ._navigationButtons = buttons,
        ._focus = focus,
        ._sourceFocusPoint = source.point,
        ._teleportFocusPoint = teleport.point,
        ._satelliteFocusPoint = satellite.point,
        ._destinationFocusPoint = destination.point,
        ._locationFocuser = focuser,
    };
    auto& panel = root.add<LinkResultPanel>(values, globe);
    source.button.clicked.add(&panel, &LinkResultPanel::focusSource);
    teleport.button.clicked.add(&panel, &LinkResultPanel::focusTeleport);
    satellite.button.clicked.add(&panel, &LinkResultPanel::focusSatellite);
    destination.button.clicked.add(&panel, &LinkResultPanel::focusDestination);
    previous.clicked.add(&panel, &LinkResultPanel::ShowPreviousPath);
    next.clicked.add(&panel, &LinkResultPanel::ShowNextPath);

    // Only sideways, and with a wheel step of 0 the mouse wheel does not move it.
    auto& pull =
        root.add<ScrollView>({.content = pulled.rect(), .horizontal = true, .vertical = false, .wheelStep = 0});
    pull.valueChanged.add(&root.add<LinkSwipe>(), &LinkSwipe::ScrollValueChanged);
    // The steps' layout is the one that `LinkPanel` takes as its `_linkResultLayout`.
    return {panel, steps.get<LayoutGroup>(), newSearch};
}

}  // namespace kav::recipes
