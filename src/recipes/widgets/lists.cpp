/*
 * Builds what scrolls or unfolds out of two shared pieces: a viewport that clips and takes drags,
 * and a content object hung from its top edge. In plain scroll areas and sections the content is a
 * column that fits itself to its children; in virtual lists and combo boxes it is bare and handed
 * to a list controller. Sections are made one by one and filled by the caller, and `accordionOf`
 * then joins those it finds in a column. The order in which children are added decides what is
 * drawn on top, and with it what a press reaches first.
 */
#include "recipes/widgets/lists.h"

#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/on_top.h"
#include "engine/ui/rect_clip.h"
#include "ui/components/layout/room_givers.h"
#include "ui/components/lists/combo_box_looks.h"
#include "ui/components/lists/controllable_scroll_rect.h"

namespace kav::recipes {

namespace {

constexpr float UNFOLDING_SPEED = 1600;

/// Clips its children, and can be dragged between them.
SceneObject& viewport(SceneObject& object) {
    paint(object, TRANSPARENT);
    object.add<RectClip>();
    return object;
}

/// A column that hangs from the top of its parent and is as high as its children.
VerticalLayoutGroup& hangingColumn(SceneObject& parent, const LinearLayoutValues& layout) {
    // The height of 0 is a start value: the fitter replaces it with the preferred height of the
    // column, and an empty column stays closed but for its padding.
    SceneObject& content = column(parent, "content", layout);
    content.rect().setAnchoring(alongEdge(Edge::Top, 0));
    content.add<ContentSizeFitter>({.vertical = Fit::Preferred});
    return content.get<VerticalLayoutGroup>();
}

// The handle is invisible and takes pointers over the full 8 units of the track, while the bar
// drawn in it is 8 - 3 - 2 = 3 wide. `placed` keeps the track out of any layout group of the
// parent.
Scrollbar& scrollbar(SceneObject& parent) {
    SceneObject& track = placed(parent.addRect("scrollbar"), alongEdge(Edge::Right, 8));
    SceneObject& handle = overlay(track, "handle");
    paint(handle, TRANSPARENT);
    paint(overlay(handle, "bar", {.left = 3, .right = 2, .top = 3, .bottom = 3}), theme::QUIET.withAlpha(0.45f));
    return track.add<Scrollbar>({.handle = handle.rect()});
}

ListElementTemplate& comboRow(SceneObject& parent) {
    SceneObject& root = parent.addRect("combo row");
    root.rect().setAnchoring(alongEdge(Edge::Top, theme::ROW));
    withHeight(root, theme::ROW).add<Selectable>(glowWhenPressed(root));
    Text& name = label(root);
    // The right margin of 44 keeps long names clear of the combo box's arrow, which is 20 wide and
    // ends 12 from the edge: 12 units remain between them.
    placed(name.object(), stretched({.left = 14, .right = theme::ROW}));
    auto& view = root.add<ComboBoxElementViewTemplate>(name);
    root.add<LitWhileChosen>({._view = view, ._name = name, ._lit = theme::LIGHT_ACCENT, ._unlit = theme::TEXT});
    return view;
}

}  // namespace

ScrollArea scrollArea(SceneObject& parent, std::string name, const LinearLayoutValues& layout, bool hidesScrollbar) {
    SceneObject& root = viewport(parent.addRect(std::move(name)));
    SceneObject& content = hangingColumn(root, layout).object();
    return {root, content,
            root.add<ScrollView>(
                {.content = content.rect(), .verticalScrollbar = scrollbar(root), .hidesScrollbar = hidesScrollbar})};
}

// With a `maxHeight` of 400, content of 300 gives a root of 300, and content of 600 gives 400 and
// scrolls.
ScrollArea fittedScrollArea(SceneObject& parent, std::string name, float maxHeight, const LinearLayoutValues& layout) {
    const ScrollArea area = scrollArea(parent, std::move(name), layout);
    area.root.add<MaxHeightLayout>({._content = area.content.get<LayoutGroup>(), ._maxHeight = maxHeight});
    area.root.add<ui::utils::GivesWay>();
    return area;
}

HeterogeneousListController& virtualList(SceneObject& parent, std::string name, std::vector<RowTemplate> rows,
                                         RowTemplate fallbackRow) {
    SceneObject& root = viewport(parent.addRect(std::move(name)));
    // No layout group and no fitter here, unlike in `scrollArea`: the controller gets the content
    // and a set of row templates, and a layout group would compete with it over the rows' places.
    RectTransform& content = root.addRect("content").rect();
    content.setAnchoring(alongEdge(Edge::Top, 0));
    ScrollView& view =
        root.add<ScrollView>({.content = content, .verticalScrollbar = scrollbar(root), .hidesScrollbar = true});
    return root.add<HeterogeneousListController>({._elementTemplates = std::move(rows),
                                                  ._fallbackElementTemplate = std::move(fallbackRow),
                                                  ._scrollContent = content,
                                                  ._scrollRect = view});
}

ListElementTemplate& headerRow(SceneObject& parent) {
    SceneObject& root = listRow(parent, "header row");
    return root.add<FallbackListElementTemplate>(label(root, theme::CAPTION, theme::QUIET));
}

// Two objects share the work: the slot holds the place in the layout, and the root inside it,
// centred on the slot and one row high when closed, can grow past it without moving the
// neighbours.
ComboBox& comboBox(SceneObject& parent, std::string name, RectTransform* room, int openLines) {
    SceneObject& slot = parent.addRect(name + " slot");
    SceneObject& root = slot.addRect(std::move(name));
    slot.add<ui::utils::Slot>(theme::ROW);
    root.rect().setAnchoring({.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {0, theme::ROW}});
    // Opaque, because the unfolded list lies over other controls; RAISED would let them show
    // through.
    paint(root, theme::FIELD);

    SceneObject& window = viewport(overlay(root, "list"));
    RectTransform& content = window.addRect("content").rect();
    content.setAnchoring(alongEdge(Edge::Top, 0));
    // The list, the motion controller and the combo box all get this one view and so work on the
    // same scroll position. Scrolling by hand starts switched off.
    auto& view = window.add<ControllableScrollRect>({.content = content,
                                                     .vertical = false,
                                                     .movement = ScrollMovement::Unrestricted,
                                                     .verticalScrollbar = scrollbar(window),
                                                     .hidesScrollbar = true});
    auto& list = window.add<HeterogeneousListController>(
        {._elementTemplates = {&comboRow}, ._scrollContent = content, ._scrollRect = view});

    Image& arrow = icon(root, "chevron-down", theme::QUIET, theme::SMALL_ICON);
    arrow.rect().setAnchoring(pinned({1, 0.5f}, Vector2(theme::SMALL_ICON), {-12, 0}));
    // Invisible until unfolded; RaisedWhileUnfolded below gets it together with the accent to
    // show.
    Image& border = frame(root, TRANSPARENT);
    // The closed click area is created within this list of values, after window, arrow and border,
    // and therefore lies above them: a press anywhere on the closed box reaches it and not a row
    // of the list.
    auto& box = root.add<ComboBox>({
        ._listController = list,
        ._openVisibleLineCount = openLines,
        ._closedClickArea = paint(overlay(root, "closed click area"), TRANSPARENT).rect(),
        ._scrollRect = view,
        ._centeredScrollRectMotionController =
            window.add<CenteredScrollRectMotionController>({._scrollRect = view, ._scrollContent = content}),
        ._icon = arrow,
        ._openingDuration = 0.2f,
        ._room = room,
    });
    root.add<RaisedWhileUnfolded>(
        {._onTop = root.add<OnTop>(), ._border = border, ._frame = theme::ACCENT, ._slot = theme::ROW});
    return box;
}

// The header's ground is painted on the bar itself, and title and arrow follow it in contrast. The
// content keeps its full height at all times; the window around it is what changes height and
// clips the rest, so the contents are not laid out anew while they unfold.
Section section(SceneObject& parent, std::string name, std::string key, const LinearLayoutValues& layout) {
    SceneObject& root = column(parent, name + " section");
    SceneObject& bar = withHeight(row(root, name + " header", Padding::symmetric(theme::PADDING, 0)), theme::ROW);
    Image& highlight = paint(bar, theme::RAISED);
    rule(bar, Edge::Top);
    Text& title = says(label(bar, theme::SECTION), std::move(key));
    fillingWidth(title.object());
    Image& arrow = icon(bar, "chevron-down", theme::TEXT, theme::SMALL_ICON);
    contrastWith(highlight, {title, arrow});
    auto& header = bar.add<AccordionHeader>({._highlight = highlight,
                                             ._icon = arrow,
                                             ._selectedIcon = Sprite::named("chevron-up"),
                                             ._unselectedIcon = arrow.sprite()});

    SceneObject& window = root.addRect("window");
    window.add<RectClip>();
    VerticalLayoutGroup& content = hangingColumn(window, layout);
    auto& height = window.add<AdjustableHeightElement>({._content = content, ._speed = UNFOLDING_SPEED});
    return {root.add<AccordionElement>({._header = header, ._content = height}), content.object()};
}

// Call it after the last section has been added: the children are gathered once, in their order,
// and later ones are not seen. Direct children without an AccordionElement are passed over. The
// inactive colour equals the one that `section` paints, so closed headers keep their look.
Accordion& accordionOf(SceneObject& column) {
    AccordionValues values{._headerParameters = {.activeColor = theme::ACCENT, .inactiveColor = theme::RAISED}};
    for (const auto& child : column.children())
        if (auto* element = child->find<AccordionElement>()) values._elements.emplace_back(element);
    return column.add<Accordion>(std::move(values));
}

}  // namespace kav::recipes
