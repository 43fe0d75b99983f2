/*
 * Moves one ratio between 0 and 1 and derives the whole look of a group from it: icon positions
 * and alphas, the background's height and alpha, and the fading group icon. `open` and `close` set
 * the target, then `onFrame` calls `step` until the time is used up and the component disables
 * itself. `setup` must run before either, because `step` uses the background and the group icon
 * unchecked.
 */
#include "view/globe/satellites/markers/satellite_group_opener.h"

#include <utility>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "view/globe/satellites/markers/satellite_group_background_controller.h"
#include "view/globe/satellites/markers/satellite_icon.h"

namespace kav::ui::orbitalPage::satellites {

using namespace engine;

void SatelliteGroupOpener::setup(std::vector<Handle<SatelliteIcon>> satelliteIcons,
                                 SatelliteGroupBackgroundController& openBackground, SatelliteIcon& groupIcon) {
    _satellites = std::move(satelliteIcons);
    _background = openBackground;
    _groupIcon = groupIcon;
    for (const auto& icon : _satellites) icon->changeIconAlpha(0);
}

void SatelliteGroupOpener::open() {
    _finishAction = nullptr;
    _background->object().setActive(true);
    animateTowards(1);
}

void SatelliteGroupOpener::close(std::function<void()> onClosed) {
    _finishAction = std::move(onClosed);
    animateTowards(0);
}

void SatelliteGroupOpener::animateTowards(float end) {
    // Starting from the present ratio lets a half-open group turn back without a jump, though the
    // way back still takes the full duration.
    _start = _ratio;
    _end = end;
    const bool shown = object().activeInHierarchy();
    _remainingDuration = shown ? _duration : 0;
    if (!shown) step();
    // This comes after `step`, which disables the component when it finishes.
    setEnabled(true);
}

void SatelliteGroupOpener::onFirstFrame() {
    // A group that is selected before its first frame is opening already.
    if (!_background) setEnabled(false);
}

void SatelliteGroupOpener::onFrame() {
    step();
}

void SatelliteGroupOpener::step() {
    _remainingDuration -= deltaTime();
    if (_remainingDuration < 0) {
        _remainingDuration = 0;
        setEnabled(false);
        // The action is emptied before it runs, so it runs once and may itself set a new one.
        if (_finishAction) std::exchange(_finishAction, nullptr)();
    }
    // The remaining time counts down, so the arguments run from end to start: with 0.5 of 2
    // seconds left while opening from 0, the ratio is 0.75.
    _ratio = lerp(_end, _start, inverseLerp(0, _duration, _remainingDuration));
    showRatio();
}

void SatelliteGroupOpener::showRatio() const {
    // With three icons, a height of 2 and a ratio of 1, the span is 4 and the icons stand at -2, 0
    // and 2.
    const float spacing = _ratio * _height;
    const float span = spacing * (static_cast<float>(_satellites.size()) - 1);
    for (size_t i = 0; i < _satellites.size(); ++i) {
        _satellites[i]->transform().setLocalPosition({0, spacing * static_cast<float>(i) - span / 2, 0});
        _satellites[i]->changeIconAlpha(_ratio);
    }
    _background->changeOpeningAlpha(_ratio);
    setBackgroundHeight(_background->object(), 2 * _margin + _height + span);
    _background->object().setActive(_ratio > 0);
    _groupIcon->changeIconAlpha(1 - _ratio);
}

void WorldSatelliteGroupOpener::setBackgroundHeight(SceneObject& background, float height) const {
    background.transform().setLocalScale({1, height, 1});
}

void FlatSatelliteGroupOpener::setBackgroundHeight(SceneObject& background, float height) const {
    background.rect().setSize(Axis::Vertical, height);
}

}  // namespace kav::ui::orbitalPage::satellites
