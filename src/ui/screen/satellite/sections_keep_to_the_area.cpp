#include "ui/screen/satellite/sections_keep_to_the_area.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "ui/components/common/panels_safe_area.h"

namespace kav::ui::screen::satellitePanel {

void SectionsKeepToTheArea::onAfterLayout() {
    const auto* area = object().findInParents<PanelsSafeArea>();
    const engine::SceneObject* proxy = object().parent();
    if (!area || !proxy) return;
    // The proxy hangs from the area's top left corner, and the panel from the proxy.
    const float room = (area->rect().height() + proxy->rect().anchoredPosition().y) / rect().localScale().y;
    const float height = std::clamp(room - _heightBesideSections, _leastSectionHeight, _sectionHeight);
    if (height == _given) return;
    _given = height;
    _giveSections(height);
}

}  // namespace kav::ui::screen::satellitePanel
