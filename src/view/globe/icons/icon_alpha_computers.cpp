/*
 * Computes the alpha of an icon for each frame from the camera's position and the time passed. The
 * globe is a unit sphere at the origin, so a point on it doubles as a direction and the camera's
 * altitude is its distance less 1. Computers that fade keep their alpha between calls, and those
 * that wrap others take the lesser result.
 */
#include "view/globe/icons/icon_alpha_computers.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "view/globe/labels/earth_label.h"

namespace kav::ui::orbitalPage::icons {

using namespace engine;
using services::earthIconManager::EarthIconType;

float DefaultIconAlphaComputer::updateAlpha(const Camera& camera, float deltaTime) {
    // The cosines of the angles, at the globe's centre, from the middle of the view to the horizon and to the icon.
    const float horizon = 1 / glm::length(camera.transform().position());
    // Capped at 1 because rounding could exceed it, and acos would then give NaN.
    const float icon = std::min(1.f, -glm::dot(camera.transform().forward(), _worldPosition));
    if (!(icon > horizon)) return _alpha = 0;

    // How far inside the horizon the icon lies, in radians. From a distance of 2 the horizon is at
    // 1.047, so an icon at 0.9 has a margin of 0.147.
    const float margin = std::acos(horizon) - std::acos(icon);
    const float band = _fadeParameters.fadeStartAngleRad;
    const float step = deltaTime / _fadeParameters.fadeDuration;
    if (margin > band) _alpha = std::min(1.f, _alpha + step);
    // Within the band the alpha falls by a step each frame even if nothing moves, and is capped by
    // the margin: 0.147 in a band of 0.2 allows at most 0.74.
    if (margin < band) _alpha = std::max(0.f, std::min(margin / band, _alpha - step));
    return _alpha;
}

float ComposedIconAlphaComputer::updateAlpha(const Camera& camera, float deltaTime) {
    // Both rules are updated in each call, even when one gives 0, so that their fades keep
    // advancing.
    return std::min(_base->updateAlpha(camera, deltaTime), _additional->updateAlpha(camera, deltaTime));
}

float NearOfficeOrTeleportVisibleIconAlphaComputer::updateAlpha(const Camera&, float) {
    return _label->isHiddenByOfficeOrTeleport() ? 0 : 1;
}

float PreDestroyFadeIconAlphaComputer::updateAlpha(const Camera& camera, float deltaTime) {
    _remainingDuration = std::max(0.f, _remainingDuration - deltaTime);
    // With a duration of 0.1 and frames of 0.03 the cap runs 0.7, 0.4, 0.1, 0. The icon dies
    // sooner if its former rule reaches 0 first.
    return _alpha = std::min(_delegate->updateAlpha(camera, deltaTime), inverseLerp(0, _duration, _remainingDuration));
}

CountrySizeAlphaComputer::CountrySizeAlphaComputer(float countrySize, const EarthIconViewFadeParameters& fadeParameters,
                                                   EarthIconType iconType)
    : _countrySize(countrySize),
      _fadeParameters(fadeParameters),
      _maxAltitude(iconType == EarthIconType::CITY_NAME ? fadeParameters.cityMaxDistance
                                                        : fadeParameters.countryMaxDistance) {}

float CountrySizeAlphaComputer::updateAlpha(const Camera& camera, float deltaTime) {
    const float step = deltaTime / _fadeParameters.fadeDuration;
    return _alpha = clamp01(_alpha + (isLargeEnough(camera) ? step : -step));
}

bool CountrySizeAlphaComputer::isLargeEnough(const Camera& camera) const {
    const float altitude = std::abs(glm::length(camera.transform().position()) - 1);
    if (altitude > _maxAltitude) return false;
    const float aspect = static_cast<float>(screen().width) / static_cast<float>(screen().height);
    // Half the width seen at the altitude of the camera. At 0.1, with a field of view of 60
    // degrees and an aspect of 2, it is 0.115, so a country of 1 degree scores 0.151 and passes a
    // threshold of 0.15; at 0.11 it scores 0.137 and fails.
    const float halfWidthSeen = altitude * std::tan(camera.fieldOfView() * DEGREES_TO_RADIANS / 2) * aspect;
    return std::sin(_countrySize * DEGREES_TO_RADIANS) / halfWidthSeen >= _fadeParameters.countryVisibilityThreshold;
}

}  // namespace kav::ui::orbitalPage::icons
