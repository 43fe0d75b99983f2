/*
 * Builds what the panels of offices and teleports show: an address with a call button, a scrolling
 * address and description, and a list of satellites with their footprints. Small helpers make the
 * entries and rows, and each public function ends by adding the panel's component to the object it
 * has built and giving it the widgets it works with.
 */
#include "recipes/panels/site_panels.h"

#include "recipes/panels/satellite_content.h"
#include "recipes/widgets/lists.h"
#include "recipes/widgets/panels.h"
#include "ui/screen/sites/teleport_items.h"

namespace kav::recipes {

namespace {

constexpr float MAX_ADDRESS_HEIGHT = 320;

/// A paragraph beside a small symbol, which is level with its first line.
struct Entry {
    SceneObject& root;
    Text& text;
};

// The words sit in a column of their own that takes the width beside the symbol, so long text
// wraps there and not beneath the symbol. The root is returned as well as the text, because the
// teleport details need the rectangle of the whole entry.
Entry entry(SceneObject& parent, std::string name, const std::string& sprite) {
    SceneObject& root = parent.addRect(std::move(name));
    root.add<HorizontalLayoutGroup>({.spacing = 14, .across = Align::Start});
    icon(root, sprite, theme::LIGHT_ACCENT, theme::SMALL_ICON);
    Text& text = paragraph(fillingWidth(column(root, "words", {.padding = {.top = 1}})));
    return {root, text};
}

// The quiet caption of a satellite, without a checkbox, in the same list as the footprint rows.
ListElementTemplate& satelliteRow(SceneObject& parent) {
    SceneObject& root = listRow(parent, "satellite row");
    icon(root, "satellite", theme::QUIET, theme::SMALL_ICON);
    Text& title = label(root, theme::CAPTION, theme::QUIET);
    fillingWidth(title.object());
    return root.add<TeleportSatelliteItem>(title);
}

ListElementTemplate& footprintRow(SceneObject& parent) {
    const CheckRow line = checkRow(parent, "footprint row");
    return line.root.add<TeleportFootprintItem>({._title = footprintRowTitle(line.label), ._checkbox = line.checkbox});
}

}  // namespace

// The footer is a child of the root and not of the scroll area, so the call button stays in view
// while a long address scrolls.
OfficeContentPanel& officeContent(SceneObject& parent) {
    SceneObject& root = column(parent, "office");
    rule(root, Edge::Top, theme::BORDER);
    const ScrollArea area =
        fittedScrollArea(root, "address", MAX_ADDRESS_HEIGHT, {.padding = {theme::PADDING, theme::PADDING, 16, 0}});
    return root.add<OfficeContentPanel>({
        ._content = entry(area.content, "address", "pin").text,
        ._callButton = outlineButton(panelFooter(root), "call button", "officePanel.call", "phone"),
    });
}

// The separator is created between the two entries because the order of creation is their order in
// the column. The panel gets the containers and the separator besides the texts, so it can treat
// an entry as a whole.
TeleportDetailsPanel& teleportDetails(SceneObject& parent) {
    const ScrollArea area = scrollArea(parent, "teleport details",
                                       {.padding = Padding::symmetric(theme::PADDING, 16), .spacing = 14}, false);
    const Entry address = entry(area.content, "address", "pin");
    Image& separator = paint(withHeight(area.content.addRect("separator"), 1), theme::DIVIDER);
    const Entry description = entry(area.content, "description", "info");

    // The same layout group serves twice, as the content that MaxHeightLayout measures and as the
    // panel's scrollable part.
    auto& content = area.content.get<LayoutGroup>();
    return area.root.add<TeleportDetailsPanel>({
        ._address = address.text,
        ._description = description.text,
        ._addressContainer = address.root.rect(),
        ._descriptionContainer = description.root.rect(),
        ._addressDescriptionSeparator = separator.rect(),
        ._panel = area.root.rect(),
        ._scrollbar = area.root.findInChildren<Scrollbar>(),
        ._maxHeightLayout = area.root.add<MaxHeightLayout>({._content = content}),
        ._scrollablePanel = content,
    });
}

// Both kinds of row share one list and one item height, theme::ROW, so a template of another
// height would not match what the panel is told. The layout element is set to fill in either case,
// and the panel receives it together with the flag.
TeleportFootprintPanel& teleportFootprints(SceneObject& parent, bool adjustHeight) {
    HeterogeneousListController& list = virtualList(parent, "linked satellites", {&satelliteRow, &footprintRow});
    return list.object().add<TeleportFootprintPanel>({
        ._listController = list,
        ._scrollView = fillingHeight(list.object()).get<LayoutElement>(),
        ._adjustHeight = adjustHeight,
        ._itemHeight = theme::ROW,
    });
}

}  // namespace kav::recipes
