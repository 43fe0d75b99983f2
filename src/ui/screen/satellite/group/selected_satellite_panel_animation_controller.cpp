/*
 * Builds the opening and closing of the satellite's group as two tween sequences over the same
 * objects. Both first go through finishRunningSequence(), so that no older sequence competes for
 * those objects. The overlay has to be set before either is played, since its original alpha is
 * the end of one and the start of the other.
 */
#include "ui/screen/satellite/group/selected_satellite_panel_animation_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "ui/components/animations/panel_animation_controller.h"

namespace kav::ui::screen::satellitePanel {

using namespace engine;

namespace {

const Vector3 WHOLE{1, 1, 1};
// Only x and y collapse; z stays 1 in all four scales.
const Vector3 NO_SIZE{0, 0, 1};
const Vector3 NO_WIDTH{0, 1, 1};
const Vector3 NO_HEIGHT{1, 0, 1};

// `from` is applied while the sequence is being built, not when the tween's turn comes, so parts
// that appear late are hidden from the start. scale() does the same.
Tween fade(Graphic& graphic, float from, float to, float duration) {
    graphic.setColor(graphic.color().withAlpha(from));
    return tweenAlpha(graphic, to, duration);
}

Tween scale(Transform& transform, const Vector3& from, const Vector3& to, float duration) {
    transform.setLocalScale(from);
    return tweenScale(transform, to, duration);
}

}  // namespace

void SelectedSatellitePanelAnimationController::setScreenOverlay(Handle<Graphic> overlay) {
    _screenOverlay = std::move(overlay);
    // Read before an opening sets the alpha to 0; read later, it could be a value from the middle
    // of a fade.
    _screenOverlayAlpha = _screenOverlay->color().a;
}

void SelectedSatellitePanelAnimationController::finishRunningSequence() const {
    // A running opening jumps to its end, so a closing starts from the finished picture. A running
    // closing is dropped where it is, without its callback.
    _sequence.complete();
    _closing.kill();
}

void SelectedSatellitePanelAnimationController::playOpeningAnimation(
    animations::PanelAnimationController& panelAnimationController) {
    finishRunningSequence();
    // The end of a closing switches the overlay off.
    _screenOverlay->object().setActive(true);

    // Seconds from the start, before _timeScale. The steps ahead of the panel take 0.208 + 0.25 +
    // 0.208 + 0.25 + 0.167 = 1.083, so the name appears 0.292 after the panel begins to unfold.
    constexpr float NAME_APPEARS = 1.375f;
    _sequence = sequence(*this)
                    .append(fade(*_screenOverlay, 0, _screenOverlayAlpha, 0.208f))
                    .append(scale(*_satelliteIcon, NO_SIZE, WHOLE, 0.083f))
                    .join(scale(_iconBg->transform(), NO_SIZE, WHOLE, 0.25f))
                    .join(fade(*_iconBg, 0, 1, 0.25f))
                    .append(scale(*_startDot, NO_SIZE, WHOLE, 0.208f))
                    .append(scale(*_verticalLine, NO_HEIGHT, WHOLE, 0.25f).setEase(Ease::InOutQuart))
                    .append(scale(*_horizontalLine, NO_WIDTH, WHOLE, 0.167f).setEase(Ease::InOutQuart))
                    .join(scale(*_endDot, NO_SIZE, WHOLE, 0.167f))
                    .append(panelAnimationController.createOpeningSequence())
                    .insert(NAME_APPEARS, fade(*_satelliteIconNameBg, 0, 1, 0.2f))
                    .insert(NAME_APPEARS, fade(*_satelliteIconName, 0, 1, 0.2f));
    _sequence.setTimeScale(_timeScale);
}

// The sub-panel has no part in this sequence; the caller closes it separately.
void SelectedSatellitePanelAnimationController::playClosingAnimation(std::function<void()> completeAction) {
    finishRunningSequence();

    // The icon's background shrinks from 0.825 to 1.075, and 0.992 + 0.083 is 1.075 as well, so
    // both vanish together and the overlay fades after them.
    constexpr float ICON_GOES = 0.992f;
    _closing = sequence(*this)
                   .append(fade(*_satelliteIconNameBg, 1, 0, 0.2f))
                   .join(fade(*_satelliteIconName, 1, 0, 0.2f))
                   .append(scale(*_endDot, WHOLE, NO_SIZE, 0.167f))
                   .join(scale(*_horizontalLine, WHOLE, NO_WIDTH, 0.167f).setEase(Ease::InOutQuart))
                   .append(scale(*_verticalLine, WHOLE, NO_HEIGHT, 0.25f).setEase(Ease::InOutQuart))
                   .append(scale(*_startDot, WHOLE, NO_SIZE, 0.208f))
                   .append(fade(*_iconBg, 1, 0, 0.25f))
                   .join(scale(_iconBg->transform(), WHOLE, NO_SIZE, 0.25f))
                   .insert(ICON_GOES, scale(*_satelliteIcon, WHOLE, NO_SIZE, 0.083f))
                   .append(fade(*_screenOverlay, _screenOverlayAlpha, 0, 0.208f));
    // The steps add up to 1.283 s; a _reverseTimeScale of 2 would play them in about 0.64 s.
    _closing.setTimeScale(_reverseTimeScale).onComplete([this, complete = std::move(completeAction)] {
        _screenOverlay->object().setActive(false);
        if (complete) complete();
    });
}

}  // namespace kav::ui::screen::satellitePanel
