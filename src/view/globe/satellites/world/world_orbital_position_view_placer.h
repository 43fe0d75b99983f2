#pragma once

#include "engine/geometry/math.h"
#include "view/globe/satellites/markers/orbital_position_view.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace kav::ui::orbitalPage::satellites {

/// What the camera sees of the arc, as it stands when this is made.
class SatelliteVisibilityComputer {
public:
    SatelliteVisibilityComputer(const engine::Camera& camera, float minDistanceToCamera);

    /// 0 too near the camera's plane or behind it, else 1.
    float getMaxVisibility(const engine::Vector3& worldPosition) const;
    engine::Vector3 getScreenPosition(const engine::Vector3& worldPosition) const;
    float getDistanceToCamera(const engine::Vector3& worldPosition) const;
    bool isBehindGlobe(const engine::Vector3& worldPosition) const;

private:
    const engine::Camera& _camera;
    float _minDistanceToCamera;
    engine::Vector3 _cameraForward;
    engine::Vector3 _cameraPosition;
};

/// Keeps a marker over its point of the arc, with its distance from the camera as its z. If the object has a
/// CanvasGroup, touches pass through the marker while it is behind the globe.
class WorldOrbitalPositionViewPlacer final : public engine::Component {
public:
    /// The object's scale at this moment is the marker's full size.
    void setup(model::OrbitalPositionPtr orbitalPosition, const engine::Vector3& worldPosition,
               OrbitalPositionView& viewElements);
    /// Beyond `minDist` from the camera the marker shrinks.
    void update(const SatelliteVisibilityComputer& visibilityComputer, float minDist);

    const model::OrbitalPositionPtr& orbitalPosition() const { return _orbitalPosition; }
    void setOrbitalPosition(model::OrbitalPositionPtr position) { _orbitalPosition = std::move(position); }
    float distanceToCamera() const { return _distanceToCamera; }

private:
    model::OrbitalPositionPtr _orbitalPosition;
    float _distanceToCamera = 0;
    float _defaultScale = 1;
    engine::Handle<OrbitalPositionView> _viewElements;
    engine::Handle<engine::CanvasGroup> _touchables;
    bool _visible = false;
    engine::Vector3 _worldPosition{0};
};

}  // namespace kav::ui::orbitalPage::satellites
