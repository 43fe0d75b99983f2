/*
 * After each layout, sets the row's width from what its tabs ask for, then moves the row if the
 * group's choice has changed. The width comes first because it bounds how far the row may move.
 */
#include "ui/components/layout/tabs_width.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace kav::ui::utils {

using namespace engine;

void TabsWidth::onAfterLayout() {
    const RectTransform& view = object().parent()->rect();
    const float asked = layoutSizes(object(), Axis::Horizontal).preferred;
    // Four tabs that ask for 360 in a view of 300, with a room of 10, get 360 + 10 * 3 = 390.
    const float width =
        asked <= view.width() ? view.width() : asked + _room * static_cast<float>(object().childCount() - 1);
    if (width != rect().width()) rect().setSize(Axis::Horizontal, width);
    bringIntoSight(width);
}

void TabsWidth::bringIntoSight(float width) {
    const RectTransform& view = object().parent()->rect();
    const auto chosen = _group->selectedValue();
    const Rect inView = screenRectOf(view);
    // While the view has no width on the screen the choice is not recorded, so a later layout
    // tries again.
    if (chosen == _shown || !(inView.width > 0)) return;
    _shown = chosen;
    const SceneObject* tab = chosen ? object().findDescendant(*chosen) : nullptr;
    if (!tab) return;
    const Rect shown = screenRectOf(tab->rect());
    const float pixelsPerUnit = inView.width / view.width();
    // Positive where the tab sticks out on the right, negative on the left, 0 where it is in
    // sight.
    const float shift = std::max(0.f, shown.max().x - inView.max().x) - std::max(0.f, inView.x - shown.x);
    // The width is at least the view's, so the lower bound is never above 0: a row of 390 in a
    // view of 300 moves between -90 and 0.
    const float x = std::clamp(rect().anchoredPosition().x - shift / pixelsPerUnit, view.width() - width, 0.f);
    rect().setAnchoredPosition({x, rect().anchoredPosition().y});
}

}  // namespace kav::ui::utils
