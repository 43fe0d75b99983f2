/*
 * Serves two debugging components: one waits out a frame before destroying a layout group and
 * itself, the other mirrors a slider's value in a text.
 */
#include "view/globe/satellites/scene_helpers.h"

#include "core/format.h"
#include "engine/scene/routine.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"

namespace kav::ui::orbitalPage::satellites {

void LayoutDisabler::onEnabled() {
    startRoutine(removeLayout());
}

engine::Routine LayoutDisabler::removeLayout() {
    co_await engine::endOfFrame();
    if (_layout) engine::destroy(*_layout);
    engine::destroy(*this);
}

void SatelliteDistanceDisplay::onFirstFrame() {
    _slider->valueChanged.add(this, &SatelliteDistanceDisplay::show);
    // The listener hears only later changes, so the starting value is shown here.
    show(_slider->value());
}

void SatelliteDistanceDisplay::show(float distance) const {
    _text->setText("Satellite distance : " + core::toText(distance));
}

}  // namespace kav::ui::orbitalPage::satellites
