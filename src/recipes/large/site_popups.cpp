/*
 * Sets up the popups for offices and teleports. Each has a slot at the right of the safe area, on
 * which loadPanel puts a loader that fills the popup through officePopup or teleportPopup. The
 * caller gets the two proxies and a selection service, which works with one connector line and one
 * end point for both popups.
 */
#include "recipes/large/site_popups.h"

#include "recipes/panels/site_panels.h"
#include "recipes/widgets/lists.h"
#include "ui/screen/sites/office_panel.h"
#include "ui/screen/sites/teleport_panel.h"
#include "ui/screen/sites/teleport_panel_height_controller.h"

namespace kav::recipes {

namespace {

constexpr float WIDTH = 340;
constexpr float TOP_MARGIN = 50;
constexpr float LINE_FADE_DISTANCE = 40;
constexpr float SITE_ZOOM_LEVEL = 0.55f;

/// Where a popup hangs, with the pivot at its upper left corner.
SceneObject& slot(SceneObject& safeArea, std::string name) {
    SceneObject& object = safeArea.addRect(std::move(name));
    object.rect().setAnchoring({.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {0, 1}});
    // The slot reaches from 340 units left of the area's right edge to that edge, and from the
    // bottom to 50 units below the top. loadPanel takes the popup's width and pivot from it.
    object.rect().setOffsets({-WIDTH, 0}, {0, -TOP_MARGIN});
    return object;
}

// The values are matched by position, so their order must stay that of the members of
// SitePopupValues.
SitePopupValues popupOf(const Panel& made) {
    return {made.header.title, made.header.closeButton, made.animation};
}

void officePopup(const Panel& made) {
    made.root.add<OfficePanel>({.popup = popupOf(made), ._contentPanel = officeContent(made.body)});
}

RectTransform& headerOf(const Section& section) {
    // The section must already contain its AccordionHeader, since the pointer found is followed at
    // once.
    return section.element.object().findInChildren<AccordionHeader>()->rect();
}

void teleportPopup(const Panel& made) {
    const Section details = section(made.body, "details", "teleportPanel.details");
    const Section satellites = section(made.body, "linked satellites", "teleportPanel.linkedSatellites");
    TeleportDetailsPanel& detailsPanel = teleportDetails(details.content);
    TeleportFootprintPanel& footprintPanel = teleportFootprints(satellites.content, true);
    made.root.add<TeleportPanel>({.popup = popupOf(made),
                                  ._accordion = accordionOf(made.body),
                                  ._detailsPanel = detailsPanel,
                                  ._footprintPanel = footprintPanel});

    // The headers are measured before their first layout.
    made.header.root.rect().setSize(Axis::Vertical, theme::HEADER);
    for (const Section& each : {details, satellites}) headerOf(each).setSize(Axis::Vertical, theme::ROW);
    // The top margin has to be the one by which `slot` lowers the proxy, or the height would be
    // reckoned from another place. With rows of 44 units the least height is 88.
    made.root.add<TeleportPanelHeightController>({
        ._descriptionMaxHeightLayout = detailsPanel.object().get<MaxHeightLayout>(),
        ._footprintsMaxHeightLayout = footprintPanel,
        ._header = made.header.root.rect(),
        ._detailsHeader = headerOf(details),
        ._footprintsHeader = headerOf(satellites),
        ._topMargin = TOP_MARGIN,
        // Low enough that the popup keeps to the shortest screen, where its sections scroll.
        ._minHeight = 2 * theme::ROW,
    });
    made.root.add<ScreenPixelAligner>();
}

}  // namespace

SitePopups sitePopups(SceneObject& safeArea, PanelParameters& parameters, const ScreenLinks& links) {
    SceneObject& office = slot(safeArea, "office proxy");
    loadPanel(office, parameters, "office popup", officePopup);
    SceneObject& teleport = slot(safeArea, "teleport proxy");
    loadPanel(teleport, parameters, "teleport popup", teleportPopup);

    // A point without size, 340 + 4 = 344 units from the right edge, which is 4 units short of the
    // popup, and level with the middle of its header. One point serves both popups because their
    // slots coincide.
    RectTransform& lineEnd =
        placed(safeArea.addRect("site line end"), pinned({1, 1}, {0, 0}, {-WIDTH - 4, -TOP_MARGIN - theme::HEADER / 2}))
            .rect();
    // The line belongs to the canvas, not the safe area, so the safe area has to be a direct child
    // of the canvas.
    SceneObject& canvas = *safeArea.parent();
    auto& line = connectorLine(canvas, LINE_FADE_DISTANCE);
    line.object().setName("site line");
    // It goes before the canvas's other children. satelliteGroup, called later by largeScreen,
    // puts its shade at index 0 in turn, and so ahead of this line.
    line.object().setSiblingIndex(0);

    return {office.add<OfficePanelProxy>(), teleport.add<TeleportPanelProxy>(),
            canvas.add<services::earthIconManager::DefaultEarthIconAttachedPanelsService>({
                ._whiteLineAngleController = line,
                ._officePanel = lineEnd,
                ._teleportPanel = lineEnd,
                ._transitionCameraController = links.transitions,
                ._earthIconViewManager = links.icons,
                ._zoomLevel = SITE_ZOOM_LEVEL,
                ._longitudeOffset = 4,
            })};
}

}  // namespace kav::recipes
