/*
 * Listens for beginning touches between enable() and disable(), and raises its event for those on
 * the side asked for. The areas are read at each touch, so they can be replaced while it listens.
 */
#include "ui/components/lists/area_click_watcher.h"

#include <algorithm>

#include "engine/touch/touch_manager.h"

namespace kav::ui::utils::components {

void AreaClickWatcher::enable(ClickState stateToNotify) {
    // Removes an earlier subscription, so that enabling twice does not report a touch twice.
    disable();
    _stateToNotify = stateToNotify;
    engine::touchManager().touchesBegan.add(this, &AreaClickWatcher::onTouchesBegan);
}

void AreaClickWatcher::disable() {
    engine::touchManager().touchesBegan.removeAll(this);
}

void AreaClickWatcher::onTouchesBegan(const engine::Touches& touches) {
    for (const engine::Touch& touch : touches) {
        const auto holdsTouch = [&](const engine::Rect& area) { return area.contains(touch->position); };
        // Without areas, each touch counts as outside.
        const bool inside = std::any_of(_areas.begin(), _areas.end(), holdsTouch);
        if (inside == (_stateToNotify == ClickState::INSIDE)) clickDetected.raise();
    }
}

}  // namespace kav::ui::utils::components
