/*
 * Builds a list of tickable footprints with a note for when there are none, and adds the component
 * that runs both to `host`. The two public recipes share one builder and differ in who decides the
 * height: the caller's row count or the rows themselves.
 */
#include "recipes/panels/satellite_content.h"
#include "recipes/widgets/lists.h"

namespace kav::recipes {

namespace {

using ui::screen::satellitePanel::smallPanel::SatelliteFootprintItem;

ListElementTemplate& footprintRow(SceneObject& parent) {
    const CheckRow row = checkRow(parent, "footprint row");
    return row.root.add<SatelliteFootprintItem>({._title = footprintRowTitle(row.label), ._checkbox = row.checkbox});
}

// Inactive until the component that receives it shows it. Its anchoring and its layout height both
// say two rows.
RectTransform& noFootprintsNote(SceneObject& parent) {
    Text& note = says(paragraph(parent, theme::NOTE, theme::QUIET, TextAnchor::MiddleCenter), "footprints.none");
    note.rect().setAnchoring(alongEdge(Edge::Top, 2 * theme::ROW));
    withHeight(note.object(), 2 * theme::ROW).setActive(false);
    return note.rect();
}

// `list.object().child(0)` is taken as the container of the items, so `virtualList` must keep
// making that child first.
SatelliteFootprintsPanel& checklist(SceneObject& host, SceneObject& content, float rows, bool fitted) {
    RectTransform& note = noFootprintsNote(content);
    HeterogeneousListController& list = virtualList(content, "footprints", {&footprintRow});
    return host.add<SatelliteFootprintsPanel>({
        ._itemContainer = list.object().child(0).rect(),
        ._listController = list,
        ._scrollView = fillingHeight(list.object()).get<LayoutElement>(),
        ._panelContent = content.rect(),
        ._noFootprintsPanel = note,
        ._itemHeight = theme::ROW,
        ._maxVisibleItemCount = rows,
        ._adjustHeight = fitted,
    });
}

}  // namespace

// Takes the label's colour of this moment as the normal one, so colour the label before calling
// this.
FootprintRowTitle footprintRowTitle(Text& label) {
    return {.label = label, .color = label.color(), .failedColor = theme::QUIET};
}

SatelliteFootprintsPanel& footprintChecklist(SceneObject& host, SceneObject& parent, float rows) {
    return checklist(host, fillingHeight(column(parent, "checklist"), rows * theme::ROW), rows, false);
}

SatelliteFootprintsPanel& fittedFootprintChecklist(SceneObject& host, SceneObject& parent, float maxRows) {
    return checklist(host, column(parent, "checklist"), maxRows, true);
}

}  // namespace kav::recipes
