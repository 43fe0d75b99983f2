/*
 * Assembles a text field from a clipping window, a hint, a line with the typed text and its caret,
 * and a button that clears it. The hint hangs on the window while text and caret hang on the line,
 * so the line can scroll without moving the hint. The parts are made first, because the field's
 * controller is given references to them.
 */
#include "recipes/widgets/text_entry.h"

#include <algorithm>

#include "engine/ui/layout/fitters.h"
#include "engine/ui/rect_clip.h"
#include "recipes/widgets/controls.h"
#include "ui/components/text_field/follows_caret.h"

namespace kav::recipes {

using namespace ui::utils::components::textField;

namespace {

constexpr TextStyle ENTRY{.font = Font::Regular, .size = 15};
constexpr float CARET_WIDTH = 3;  ///< The left half is the gap after the text.
constexpr float CARET_HEIGHT = 20;
constexpr float INSET = 14;
/// A hint that is longer than its field takes two lines, in smaller type if need be, rather than losing its end.
constexpr BestFit HINT_FIT{12, ENTRY.size};

Caret& caretAfter(Text& typed) {
    // The caret becomes a sibling of the text, so both move together with the line.
    SceneObject& object = typed.object().parent()->addRect("caret");
    object.rect().setAnchoring(pinned({0, 0.5f}, {CARET_WIDTH, CARET_HEIGHT}));
    // The bar leaves out the left 1.5 of the caret's 3 units, which are the gap.
    return object.add<Caret>({._image = paint(overlay(object, "bar", {.left = CARET_WIDTH / 2}), theme::ACCENT),
                              ._width = CARET_WIDTH,
                              ._target = typed.rect(),
                              ._text = typed});
}

}  // namespace

TextEntry textEntry(SceneObject& parent, std::string name, std::string placeholderKey, const std::string& sprite) {
    SceneObject& root = withHeight(row(parent, std::move(name), {.left = INSET}), theme::ROW);
    paint(root, theme::RAISED);
    if (!sprite.empty()) {
        icon(root, sprite, theme::QUIET, theme::SMALL_ICON);
        withSize(root.addRect("gap"), 12, 0);
    }

    SceneObject& window = root.addRect("window");
    // The window takes the width that icon, gap and button leave over.
    window.add<LayoutElement>({.minHeight = theme::ROW, .flexibleWidth = 1});
    window.add<RectClip>();
    Text& placeholder = says(text(window, {.style = ENTRY,
                                           .color = theme::QUIET.withAlpha(0.75f),
                                           .wrap = true,
                                           .bestFit = HINT_FIT,
                                           .raycastTarget = false}),
                             std::move(placeholderKey));
    // The hint starts 4 units in, clear of the 3 units of a caret at the left edge.
    placeholder.rect().setAnchoring(stretched({.left = CARET_WIDTH + 1, .right = INSET}));

    SceneObject& line = overlay(window, "line");
    Text& typed = label(line, ENTRY);
    typed.rect().setAnchoring(alongEdge(Edge::Left, 0));
    // The text is as wide as its content, so it can outgrow the window, which clips it.
    typed.object().add<ContentSizeFitter>({.horizontal = Fit::Preferred});
    Caret& caret = caretAfter(typed);
    line.add<ui::utils::components::textField::FollowsCaret>(caret.rect());

    Button& clear = iconButton(root, "clear button", "clear");
    auto& field =
        root.add<TextField>({._placeHolder = placeholder, ._label = typed, ._caret = caret, ._cancel = clear.object()});
    clear.clicked.add(&field, &TextField::reset);
    return {root, field, root.add<ui::screen::searchPanel::InputFieldFocusGiver>()};
}

}  // namespace kav::recipes
