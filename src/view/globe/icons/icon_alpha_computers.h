#pragma once

#include <memory>

#include "engine/geometry/math.h"
#include "services/icons/icon_description.h"

namespace engine {
class Camera;
}
namespace kav::view::orbitalPage::earth {
class EarthLabel;
}

/// The rules by which the icons on the globe fade in and out.
namespace kav::ui::orbitalPage::icons {

struct EarthIconViewFadeParameters {
    float fadeStartAngleRad = 0.2f;  ///< The width of the band inside the horizon in which icons fade out.
    float fadeDuration = 0.3f;
    float destroyFadeDuration = 0.1f;
    float countryVisibilityThreshold = 0.15f;  ///< The smallest apparent size at which a name is shown.
    // The highest altitudes of the camera at which names are shown, in globe radii.
    float countryMaxDistance = 0.15f;
    float cityMaxDistance = 0.13f;
};

class IconAlphaComputer {
public:
    virtual ~IconAlphaComputer() = default;

    /// Called once in each frame.
    virtual float updateAlpha(const engine::Camera& camera, float deltaTime) = 0;
    /// False when the icon has faded for good.
    virtual bool isAlive() const { return true; }
};

using IconAlphaComputerPtr = std::unique_ptr<IconAlphaComputer>;

/// Fades in well inside the horizon, and out near it. Beyond it the icon vanishes at once.
class DefaultIconAlphaComputer final : public IconAlphaComputer {
public:
    DefaultIconAlphaComputer(const EarthIconViewFadeParameters& fadeParameters, const engine::Vector3& worldPosition)
        : _fadeParameters(fadeParameters), _worldPosition(worldPosition) {}

    float updateAlpha(const engine::Camera& camera, float deltaTime) override;

private:
    EarthIconViewFadeParameters _fadeParameters;
    engine::Vector3 _worldPosition;
    float _alpha = 0;
};

/// The lesser of two rules.
class ComposedIconAlphaComputer final : public IconAlphaComputer {
public:
    ComposedIconAlphaComputer(IconAlphaComputerPtr baseAlphaComputer, IconAlphaComputerPtr additionalAlphaComputer)
        : _base(std::move(baseAlphaComputer)), _additional(std::move(additionalAlphaComputer)) {}

    float updateAlpha(const engine::Camera& camera, float deltaTime) override;

private:
    IconAlphaComputerPtr _base;
    IconAlphaComputerPtr _additional;
};

using EarthLabelPtr = std::shared_ptr<view::orbitalPage::earth::EarthLabel>;

/// Hides a city's name while an office or a teleport is shown in its place.
class NearOfficeOrTeleportVisibleIconAlphaComputer final : public IconAlphaComputer {
public:
    explicit NearOfficeOrTeleportVisibleIconAlphaComputer(EarthLabelPtr label) : _label(std::move(label)) {}

    float updateAlpha(const engine::Camera& camera, float deltaTime) override;

private:
    EarthLabelPtr _label;
};

/// The last fade of an icon that has been removed.
class PreDestroyFadeIconAlphaComputer final : public IconAlphaComputer {
public:
    PreDestroyFadeIconAlphaComputer(IconAlphaComputerPtr delegate, float duration)
        : _delegate(std::move(delegate)), _duration(duration), _remainingDuration(duration) {}

    float updateAlpha(const engine::Camera& camera, float deltaTime) override;
    bool isAlive() const override { return _alpha > 0; }

private:
    IconAlphaComputerPtr _delegate;
    float _duration;
    float _remainingDuration;
    float _alpha = 0;
};

/// Shows a name while the camera is low and the country, `countrySize` degrees wide, looks large enough.
class CountrySizeAlphaComputer final : public IconAlphaComputer {
public:
    CountrySizeAlphaComputer(float countrySize, const EarthIconViewFadeParameters& fadeParameters,
                             services::earthIconManager::EarthIconType iconType);

    float updateAlpha(const engine::Camera& camera, float deltaTime) override;

private:
    bool isLargeEnough(const engine::Camera& camera) const;

    float _countrySize;
    EarthIconViewFadeParameters _fadeParameters;
    float _maxAltitude;
    float _alpha = 0;
};

}  // namespace kav::ui::orbitalPage::icons
