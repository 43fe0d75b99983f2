/*
 * Builds the search panel as a text field, category tabs and a block of results, which holds the
 * band tabs, the place chooser and a virtual list with its notices. The widgets are made first,
 * from top to bottom, and then handed to a SearchPanel on the frame's root. The place chooser is
 * shared between that panel and a LocationFocuser. The fitted variant builds the same content and
 * passes the layout element of the results on to a height controller.
 */
#include "recipes/panels/search_panel.h"

#include "recipes/panels/satellite_content.h"
#include "recipes/widgets/lists.h"
#include "recipes/widgets/text_entry.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/search/location_focuser.h"
#include "ui/screen/search/result_rows.h"
#include "ui/screen/search/search_panel.h"
#include "ui/screen/search/search_panel_height_controller.h"

namespace kav::recipes {

using namespace ui::screen::searchPanel;

namespace {

// Used twice, as the padding beneath the field and as part of the headers' height in the fitted
// panel, so that the two stay in step.
constexpr float BENEATH_FIELD = 8;
constexpr float PLACE_ZOOM_LEVEL = 0.7f;
constexpr float PLACES_PADDING = 8;
/// The band tabs and three results, of which the place chooser, with its padding, may be one.
constexpr float MIN_RESULTS_HEIGHT = 4 * theme::ROW + 2 * PLACES_PADDING;
// A preferred height, not a fixed one.
constexpr float MAX_NOTICE_HEIGHT = 5 * theme::ROW;
/// Leaves room for the on-screen keyboard, and for the near side of the orbit.
constexpr float BOTTOM_MARGIN = 184;

// Makes the template for a row that is tapped as a whole. The returned function keeps the pointer
// to the sprite's name, not a copy of the text, and is called long after this one has returned, so
// pass a string literal or something else that lives as long as the list.
template <class Row>
RowTemplate tappedRow(const char* sprite) {
    return [sprite](SceneObject& parent) -> Row& {
        SceneObject& root = listRow(parent, std::string(sprite) + " row");
        root.add<Selectable>(glowWhenPressed(root));
        icon(root, sprite, theme::LIGHT_ACCENT, theme::SMALL_ICON);
        Text& title = label(root);
        // The title takes the width that is left over, which keeps the chevron at the far end of
        // the row.
        fillingWidth(title.object());
        icon(root, "chevron-right", theme::QUIET, 16);
        return root.add<Row>(title);
    };
}

ListElementTemplate& footprintRow(SceneObject& parent) {
    const CheckRow check = checkRow(parent, "footprint row");
    return check.root.add<FootprintListElementTemplate>(footprintRowTitle(check.label), check.checkbox);
}

// A caption between groups of results. The separator goes to the template together with the label,
// so that the row's own code can reach both.
ListElementTemplate& groupRow(SceneObject& parent) {
    SceneObject& root = listRow(parent, "group row");
    Image& separator = rule(root, Edge::Top);
    separator.rect().setAnchoring(alongEdge(Edge::Top, 1, -1));
    return root.add<GroupTitleTemplate>(label(root, theme::CAPTION, theme::QUIET), separator.object());
}

/// A sprite, or else a spinner, and a few words, in the middle of the parent.
SceneObject& notice(SceneObject& parent, const std::string& name, const std::string& sprite = {},
                    Color color = theme::QUIET) {
    SceneObject& root = placed(column(parent, name + " notice",
                                      {.padding = Padding::symmetric(2 * theme::PADDING, 0),
                                       .spacing = 10,
                                       .along = Align::Center,
                                       .across = Align::Center}),
                               stretched());
    // Starts hidden, as do its siblings, since they share one place and would otherwise lie there
    // together.
    root.setActive(false);
    if (sprite.empty())
        spinner(root, 28);
    else
        icon(root, sprite, color, 28);
    // The name doubles as the key of the text: "nothing_found" gives the object "nothing_found
    // notice" and the words of "search.nothing_found". Renaming a notice therefore needs a
    // matching entry among the texts.
    says(paragraph(root, theme::NOTE, theme::QUIET, TextAnchor::UpperCenter), "search." + name);
    return root;
}

// Tabs with the first choice already selected. The list of choices must not be empty, because its
// front is read unconditionally.
ButtonGroup& tabsOnFirst(SceneObject& parent, std::string name, const std::vector<Choice>& choices) {
    ButtonGroup& group = tabs(parent, std::move(name), choices);
    // Left to the group, this would come when the panel is listening, and count as a tap.
    group.setSelectedValue(choices.front().value);
    return group;
}

}  // namespace

LayoutElement& searchPanel(const PanelFrame& frame) {
    SceneObject& top = column(frame.body, "query", {.padding = {theme::PADDING, theme::PADDING, 0, BENEATH_FIELD}});
    const TextEntry entry = textEntry(top, "search field", "search.placeholder", "search");
    ButtonGroup& categories = tabsOnFirst(frame.body, "categories",
                                          {{SearchPanel::FILTER_LOCATION, "search.place"},
                                           {SearchPanel::FILTER_SATELLITE, "search.satellite"},
                                           {SearchPanel::FILTER_FOOTPRINT, "search.footprint"},
                                           {SearchPanel::FILTER_TELEPORT, "search.teleport"},
                                           {SearchPanel::FILTER_OFFICE, "search.office"}});

    // The band tabs, the places and the list all go into this block, so its minimum height has to
    // cover the three together.
    SceneObject& results = fillingHeight(column(frame.body, "results"), MIN_RESULTS_HEIGHT);
    ButtonGroup& bands = tabsOnFirst(results, "bands",
                                     {{SearchPanel::BAND_ALL, "search.all_bands"},
                                      {SearchPanel::BAND_C, "search.c_band"},
                                      {SearchPanel::BAND_KU, "search.ku_band"},
                                      {SearchPanel::BAND_KA, "search.ka_band"}});

    SceneObject& places =
        column(results, "found places", {.padding = Padding::symmetric(theme::PADDING, PLACES_PADDING)});
    // Hidden until there are places to choose from.
    places.setActive(false);
    rule(places, Edge::Bottom);
    ComboBox& placeChoice = comboBox(places, "places");

    auto& list = virtualList(
        results, "search results",
        {tappedRow<SatelliteListElementTemplate>("satellite"), tappedRow<OfficeListElementTemplate>("office"),
         tappedRow<TeleportListElementTemplate>("teleport"), &footprintRow, &groupRow});
    // Near the top of a high list, where no keyboard covers them.
    SceneObject& overList = placed(column(fillingHeight(list.object()), "over the list"), stretched());
    SceneObject& notices = overList.addRect("no results");
    notices.add<LayoutElement>({.preferredHeight = MAX_NOTICE_HEIGHT});

    // Comes last, since it needs the widgets above. Values in braces are evaluated in the order
    // written, so the four notices become children in that order, and the LocationFocuser is on
    // the root before the SearchPanel is.
    frame.root.add<SearchPanel>({
        ._inputField = entry.field,
        ._inputFieldFocusGiver = entry.focusGiver,
        ._filterButtonGroup = categories,
        ._bandFilterButtonGroup = bands,
        ._bandFilterContainer = bands.object(),
        ._bandFilterSeparator = bands.object().findDescendant("rule"),
        ._list = list,
        ._noResultsPanel = notices,
        ._notices = {.prompt = notice(notices, "prompt", "pin"),
                     .searching = notice(notices, "searching"),
                     .nothingFound = notice(notices, "nothing_found", "search"),
                     .failed = notice(notices, "failed", "warning", theme::C_BAND)},
        ._locationResultsPanel = places,
        ._locationResultsComboBox = placeChoice,
        ._locationFocuser = frame.root.add<LocationFocuser>(
            {._locationsComboBox = placeChoice, ._centerOnLocationZoomLevel = PLACE_ZOOM_LEVEL}),
        ._closeButton = frame.closeButton,
    });
    // The element that carries the minimum height and the wish to fill, which the fitted panel
    // hands to its controller.
    return results.get<LayoutElement>();
}

void fittedSearchPanel(const PanelFrame& frame) {
    using ui::utils::UIModuleScaler;
    frame.root.add<UIModuleScaler>({._scaleStrategy = UIModuleScaler::ScaleStrategy::MANUAL});
    // The two rows stand for the search field and the category tabs. The band tabs are left out
    // here because they lie within the results and are already part of the minimum height. The
    // content is built while these values are being gathered, so the SearchPanel exists before the
    // controller.
    frame.root.add<SearchPanelHeightController>({._bottomMargin = BOTTOM_MARGIN,
                                                 ._scrollableView = searchPanel(frame),
                                                 ._minHeight = MIN_RESULTS_HEIGHT,
                                                 ._headersHeight = theme::HEADER + 2 * theme::ROW + BENEATH_FIELD});
}

}  // namespace kav::recipes
