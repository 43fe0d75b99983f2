/*
 * Builds the scrolling details of a satellite: a description, a table of facts and a grid of
 * channel logos. The recipe first decides which column each part goes into, then makes the parts
 * in reading order while it fills the values of the `DetailedInfoPanel`. That component is added
 * last, to the root of the scroll area. The captions are set here; the texts beneath them are
 * handed over for the component to fill.
 */
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "recipes/panels/satellite_content.h"
#include "recipes/widgets/lists.h"

namespace kav::recipes {

namespace {

using ui::screen::satellitePanel::ChannelIcon;
using ui::screen::satellitePanel::ChannelsPanel;

// Both the size of a grid cell and the largest size allowed to an icon, so that a logo cannot
// outgrow its cell.
constexpr float LOGO = 62;
constexpr float GAP = 16;

// Passed by address to the channels panel as the template for its icons.
ChannelIcon& channelIcon(SceneObject& parent) {
    SceneObject& cell = column(parent, "channel", {.along = Align::Center, .across = Align::Center});
    SceneObject& logo = cell.addRect("logo");
    return cell.add<ChannelIcon>({._image = logo.add<RawImage>(), ._layoutElement = logo.add<LayoutElement>()});
}

// Inactive at first, heading included, so it takes no room until it is switched on.
ChannelsPanel& channels(SceneObject& parent) {
    SceneObject& root = column(parent, "channels", {.padding = {.top = 6}, .spacing = 10});
    root.setActive(false);
    Text& heading = caption(root, "satelliteDetails.channels");
    SceneObject& logos = root.addRect("logos");
    logos.add<GridLayoutGroup>({.cellSize = Vector2(LOGO), .spacing = Vector2(8), .horizontal = Align::Stretch});
    return root.add<ChannelsPanel>({._iconsContainer = logos.rect(),
                                    ._channelIconTemplate = &channelIcon,
                                    .maxIconSize = LOGO,
                                    ._heading = heading.object()});
}

/// A line of one or two facts, over a hairline.
SceneObject& factLine(SceneObject& parent) {
    SceneObject& line = parent.addRect("facts");
    line.add<HorizontalLayoutGroup>({.padding = {.bottom = 12}, .spacing = GAP, .across = Align::Start});
    rule(line, Edge::Bottom);
    return line;
}

// Returns the text under the caption, not the caption itself. Each fact fills the width, so two on
// one line share it.
Text& fact(SceneObject& line, const std::string& name) {
    SceneObject& root = fillingWidth(column(line, name, {.spacing = 4}));
    caption(root, "satelliteDetails." + name);
    return paragraph(root);
}

// Writes each text it makes into `texts`. With two columns the eight facts take six lines, as
// design life and launch vehicle stand beside their neighbours; with one column they take eight.
void facts(SceneObject& parent, DetailColumns columns, DetailedInfoPanel::Values& texts) {
    SceneObject& table = column(parent, "fact table", {.spacing = 12});
    // Adds a line to the table at the moment it is called, so a fact moved beneath comes straight
    // after its partner.
    const auto besideOrBeneath = [&](SceneObject& line) -> SceneObject& {
        return columns == DetailColumns::Two ? line : factLine(table);
    };
    SceneObject& orbit = factLine(table);
    texts._orbitalPostionText = fact(orbit, "position");
    texts._designLifeText = fact(besideOrBeneath(orbit), "designLife");
    SceneObject& launch = factLine(table);
    texts._launchDateText = fact(launch, "launchDate");
    texts._launchVehicleText = fact(besideOrBeneath(launch), "launchVehicle");
    texts._manufacturerText = fact(factLine(table), "manufacturer");
    texts._coverageText = fact(factLine(table), "coverage");
    texts._transpondersText = fact(factLine(table), "transponders");
    texts._polarisationText = fact(factLine(table), "polarisation");
}

}  // namespace

DetailedInfoPanel& satelliteDetails(SceneObject& parent, float height, DetailColumns columns) {
    const ScrollArea area = scrollArea(parent, "details", {.padding = Padding::all(theme::PADDING), .spacing = GAP});
    fillingHeight(area.root, height);

    // Pointers, because two columns redirect them. With one column both stay on the same content,
    // and the order of the calls below decides the order on screen.
    SceneObject* story = &area.content;
    SceneObject* figures = &area.content;
    if (columns == DetailColumns::Two) {
        SceneObject& both = area.content.addRect("columns");
        both.add<HorizontalLayoutGroup>({.spacing = 2 * theme::PADDING, .across = Align::Start});
        story = &fillingWidth(column(both, "story", {.spacing = GAP}));
        figures = &fillingWidth(column(both, "figures"));
    }

    // The description is made here, ahead of the facts, and so tops its column.
    DetailedInfoPanel::Values values{._descriptionText = paragraph(*story), ._scrollView = area.view};
    facts(*figures, columns, values);
    // Made after the facts on purpose: in one column the logos then come last, and in two they
    // follow the description on the left.
    values._channelsPanel = channels(*story);
    return area.root.add<DetailedInfoPanel>(std::move(values));
}

}  // namespace kav::recipes
