/*
 * Puts an object at a margin from its anchor along one axis and leaves the other coordinates
 * alone. The position is worked out anew on each run, so it follows an anchor that still moves.
 */
#include "ui/components/layout/aligners.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/anchoring.h"
#include "ui/components/scaling/ui_module_scaler.h"

namespace kav::ui::utils {

namespace {

constexpr int FOLLOWED_FRAMES = 6;

}  // namespace

void Aligner::onFrame() {
    align();
    if (++_frameCount >= FOLLOWED_FRAMES) setEnabled(false);
}

void Aligner::align() const {
    auto* module = _anchor->object().findInParents<UIModuleScaler>();
    const int axis = engine::indexOf(_axis);
    engine::Vector3 position = transform().position();
    // An anchor at 100.4 with a margin of 10 in a module scaled by 1.5 gives 115.4, rounded to
    // 115.
    position[axis] = std::nearbyint(_anchor->position()[axis] + _margin * (module ? module->moduleScale() : 1));
    transform().setPosition(position);
}

}  // namespace kav::ui::utils
