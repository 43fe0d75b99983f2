/*
 * Fills the footprints panel with two combo boxes, one for the orbital position and one for the
 * satellite, above a checklist of footprints. Each chooser's controller sits on that chooser's own
 * root, and the `FootprintPanel` on the frame's root ties both to the checklist.
 */
#include "recipes/panels/footprints_panel.h"

#include "recipes/panels/satellite_content.h"
#include "recipes/widgets/lists.h"
#include "ui/screen/footprints/footprint_panel.h"

namespace kav::recipes {

using namespace ui::screen::footprintPanel;

namespace {

// The half row cut off at the bottom shows that the list goes on.
constexpr float ROWS = 6.5f;

struct Chooser {
    SceneObject& root;
    SceneObject& heading;  ///< A row, which begins with the caption.
    ComboBox& box;
};

Chooser chooser(SceneObject& parent, const std::string& name, RectTransform& room) {
    SceneObject& root = column(parent, name + " chooser", {.spacing = 8});
    SceneObject& heading = row(root, "heading");
    fillingWidth(caption(heading, "footprintPanel." + name).object());

    ComboBox& box = comboBox(root, name + " combo box", &room);
    Image& ground = paint(overlay(box.object(), "open background"), TRANSPARENT);
    // Moved to first place among the box's children, so that it lies behind them instead of
    // tinting them.
    ground.object().setSiblingIndex(0);
    root.add<FootprintPanelComboBoxBackgroundController>({
        ._comboBox = box,
        ._closedBorder = frame(*box.object().parent()),
        ._openBackground = ground,
        ._duration = 0.2f,
        ._enabledColor = theme::QUIET.withAlpha(0.5f),
        ._disabledColor = theme::DIVIDER,
        ._openBackgroundColor = theme::ACCENT.withAlpha(0.08f),
    });
    return {root, heading, box};
}

}  // namespace

void footprintsPanel(const PanelFrame& frame) {
    SceneObject& choices =
        column(frame.body, "choices", {.padding = Padding::symmetric(theme::PADDING, 16), .spacing = 14});
    rule(choices, Edge::Top, theme::BORDER);
    rule(choices, Edge::Bottom, theme::BORDER);
    // Both boxes get the whole body as their room, not just the column of choices.
    const Chooser position = chooser(choices, "position", frame.body.rect());
    const Chooser satellite = chooser(choices, "satellite", frame.body.rect());

    // The count joins the satellite's heading after a caption that fills the width, which pushes
    // it to the right end. The body is both host and parent of the checklist, which lands below
    // the choices.
    frame.root.add<FootprintPanel>({
        ._selectedOrbitalPositionController = position.root.add<SelectedOrbitalPositionPanelController>(position.box),
        ._selectedSatelliteController = satellite.root.add<SelectedSatelliteController>(
            {._comboBox = satellite.box, ._itemCountLabel = label(satellite.heading, theme::TAB, theme::LIGHT_ACCENT)}),
        ._satelliteFootprintsPanel = footprintChecklist(frame.body, frame.body, ROWS),
        ._closeButton = frame.closeButton,
    });
}

}  // namespace kav::recipes
