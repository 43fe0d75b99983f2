/*
 * Builds the link assistant as two views stretched over the same clipped area: the search form,
 * made here, and the result view, made by `linkResults`. One `LinkPanel` on the frame's root
 * receives both views and their controls. The buttons are connected to it last, because it can
 * only be made once the controls exist. The search button and its messages share one slot in the
 * form's footer.
 */
#include "recipes/panels/link_panel.h"

#include "engine/ui/rect_clip.h"
#include "recipes/panels/link_results.h"
#include "recipes/widgets/lists.h"
#include "recipes/widgets/panels.h"
#include "recipes/widgets/text_entry.h"
#include "ui/screen/link/link_panel.h"
#include "ui/screen/search/location_focuser.h"

namespace kav::recipes {

using ui::screen::linkPanel::LinkPanel;

namespace {

// One end of the link: a field to type in and the box that lists the places found for it. `root`
// is kept because the panel also gets the whole block.
struct PlaceBlock {
    SceneObject& root;
    TextEntry entry;
    ComboBox& places;
};

/// Its places unfold over what lies below, and five of them show at once: as many as a look-up finds.
PlaceBlock placeBlock(SceneObject& parent, const std::string& role, RectTransform& room) {
    SceneObject& root = column(parent, role + " block", {.spacing = 2});
    // With the pivot on the top edge, the block keeps its top in place when its height changes.
    root.rect().setPivot({0.5f, 1});
    withHeight(caption(root, "link." + role).object(), 22);
    return {root, textEntry(root, role + " field", "link." + role + ".placeholder", "pin"),
            comboBox(root, role + " places", &room)};
}

Checkbox& feature(SceneObject& parent, const std::string& name) {
    const CheckRow made = checkRow(parent, name + " checkbox");
    says(made.label, "link." + name);
    return made.checkbox;
}

// Fills the whole slot and starts inactive. A waiting message has a spinner and quiet words, the
// others a warning symbol and words in the normal colour.
SceneObject& message(SceneObject& slot, const std::string& name, bool waiting = false) {
    SceneObject& root = placed(row(slot, name + " message", {}, 12), stretched());
    // Unseen, but it takes taps across the whole message, including the gaps round the words.
    paint(root, TRANSPARENT);
    waiting ? spinner(root, theme::SMALL_ICON) : icon(root, "warning", theme::C_BAND, theme::SMALL_ICON);
    Text& words = paragraph(root, theme::NOTE, waiting ? theme::QUIET : theme::TEXT, TextAnchor::MiddleLeft);
    fillingWidth(says(words, "link." + name).object());
    root.setActive(false);
    return root;
}

}  // namespace

void linkPanel(const PanelFrame& frame, const LinkDisplay& globe, bool mobile) {
    SceneObject& views = fillingHeight(frame.body.addRect("views"));
    views.add<RectClip>();
    // Made before the views because the result view and the `LinkPanel` must share this one.
    auto& focuser = views.add<ui::screen::searchPanel::LocationFocuser>();

    SceneObject& form = placed(column(views, "search view"), stretched());
    SceneObject& choices = fittedScrollArea(form, "choices", MAX_BODY_HEIGHT).content;
    // Deep enough beneath the destination for its five places to unfold within the panel.
    SceneObject& ends = row(choices, "ends", {.left = theme::PADDING, .right = 8, .bottom = 14}, 4);
    SceneObject& blocks = fillingWidth(column(ends, "blocks", {.spacing = 8}));
    const PlaceBlock source = placeBlock(blocks, "source", frame.body.rect());
    const PlaceBlock destination = placeBlock(blocks, "destination", frame.body.rect());
    Button& swap = iconButton(ends, "swap button", "swap");

    ButtonGroup& bands =
        tabs(choices, "bands", {{"cband", "link.cband"}, {"kuband", "link.kuband"}, {"kaband", "link.kaband"}});
    // Has to be one of the three values given to the tabs above.
    bands.setSelectedValue("kuband");
    SceneObject& features = choices.addRect("features");
    features.add<HorizontalLayoutGroup>({.along = Align::Stretch});

    // Takes up the height left over, which keeps the footer at the bottom when the choices are
    // short.
    spacer(form);
    SceneObject& slot = withHeight(panelFooter(form).addRect("message slot"), theme::ROW);
    // Only the dim search button lets a tap through to here: the messages above it take theirs.
    SceneObject& behind = overlay(slot, "behind search");
    Button& behindSearch = paint(behind, TRANSPARENT).object().add<Button>();
    // A child of `behind` that covers it entirely. While it can be pressed it takes the tap
    // itself; while dim, the tap reaches `behindSearch` and runs
    // `LaunchSearchEvenIfButtonIsDisabled`.
    Button& search = solidButton(behind, "link search button", "link.search");
    search.rect().setAnchoring(stretched());
    search.setInteractable(false);

    // Made after the form, so that it lies over it when active, and before the `LinkPanel`, which
    // needs its parts.
    const LinkResults results = linkResults(views, globe, focuser);
    // The initialisers also build: the video checkbox comes before the data one, and each message
    // is added to the slot after `behind`, hence on top of the search button. Moving these lines
    // changes what is seen.
    auto& panel = frame.root.add<LinkPanel>({
        ._views = views.get<LayoutElement>(),
        ._searchPanel = form.rect(),
        ._linkResultPanel = results.panel,
        ._sourceInputField = source.entry.field,
        ._destinationInputField = destination.entry.field,
        ._sourceResultsComboBox = source.places,
        ._destinationResultsComboBox = destination.places,
        ._bandRadioGroup = bands,
        ._videoFeature = feature(features, "video"),
        ._dataFeature = feature(features, "data"),
        ._searchButton = search,
        ._loadingIndicator = message(slot, "loading", true),
        ._lookingUpMessage = message(slot, "lookingUp", true),
        ._noConnectionMessage = message(slot, "noConnection"),
        ._emptyFieldMessage = message(slot, "emptyField"),
        ._noLinkFoundMessage = message(slot, "noLinkFound"),
        ._networkErrorMessage = message(slot, "networkError"),
        ._placeNotFoundMessage = message(slot, "placeNotFound"),
        ._sourcePanel = source.root.rect(),
        ._destinationPanel = destination.root.rect(),
        ._linkResultLayout = results.steps,
        ._locationFocuser = focuser,
        ._mobile = mobile,
    });
    // Each click goes to the panel made just above, even that of the new search button, which
    // stands in the result view.
    frame.closeButton.clicked.add(&panel, &LinkPanel::Close);
    swap.clicked.add(&panel, &LinkPanel::SwapSourceAndDestination);
    search.clicked.add(&panel, &LinkPanel::LaunchSearch);
    behindSearch.clicked.add(&panel, &LinkPanel::LaunchSearchEvenIfButtonIsDisabled);
    results.newSearch.clicked.add(&panel, &LinkPanel::ResetSearch);
}

}  // namespace kav::recipes
