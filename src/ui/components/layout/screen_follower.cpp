/*
 * Compares the current screen with the last one suited and passes on a difference.
 */
#include "ui/components/layout/screen_follower.h"

#include "engine/engine.h"

namespace kav::ui::utils {

void ScreenFollower::followScreen() {
    const engine::Screen& now = engine::screen();
    if (_suited == now) return;
    // Stored before the call, so that a forgetScreen() made within onScreenChanged() still holds
    // afterwards.
    _suited = now;
    onScreenChanged(now);
}

}  // namespace kav::ui::utils
