#pragma once

#include <memory>

#include "engine/geometry/color.h"
#include "engine/geometry/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class RenderTexture;

/// What a camera wipes in its viewport before it draws. No camera sees the depth that another has left.
enum class Clear { ColorAndDepth, Depth };

/// What orders the renderers that have the same queue and sorting order.
enum class Sorting {
    Distance,  ///< Far to near, but near to far before the transparent queue; then the hierarchy.
    Hierarchy,
};

struct CameraValues {
    bool _orthographic = false;
    float _fieldOfView = 60;      ///< Vertical, in degrees.
    float _orthographicSize = 0;  ///< Half the viewport's height in units; 0 keeps one unit to a pixel.
    float _nearClip = 0.05f;
    float _farClip = 100;
    Rect _viewport{0, 0, 1, 1};  ///< In fractions of the screen or the target texture.
    LayerMask _layers = ALL_LAYERS;
    int _order = 0;  ///< Lower orders are drawn first.
    Clear _clear = Clear::ColorAndDepth;
    Color _background = BLACK;  ///< That of the first camera also fills the screen around its viewport.
    Sorting _sorting = Sorting::Distance;
    std::shared_ptr<RenderTexture> _targetTexture;  ///< In place of the screen.
};

/// Draws the renderers on its layers as seen along its object's forward axis; the object's scale does not count.
/// Screen points are pixels from the lower left of the screen, and their z is the distance along the view.
class Camera final : public Component, private CameraValues {
public:
    using Values = CameraValues;
    explicit Camera(Values values = {}) : CameraValues(std::move(values)) {}

    /// The enabled perspective camera of the lowest order. Throws NullReferenceError without one.
    static Camera& main();

    bool orthographic() const { return _orthographic; }
    float fieldOfView() const { return _fieldOfView; }
    float orthographicSize() const;
    float nearClip() const { return _nearClip; }
    float farClip() const { return _farClip; }
    const Rect& viewport() const { return _viewport; }
    LayerMask layers() const { return _layers; }
    int order() const { return _order; }
    Clear clear() const { return _clear; }
    Color background() const { return _background; }
    Sorting sorting() const { return _sorting; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }

    void setFieldOfView(float degrees) { _fieldOfView = degrees; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }

    /// The viewport in whole pixels.
    Rect pixelRect() const;
    float aspect() const;

    Matrix4 worldToView() const;
    Matrix4 projection() const;

    Vector3 worldToScreenPoint(const Vector3& world) const;
    /// From 0 to 1 across the viewport.
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    /// Starts on the near plane.
    Ray screenPointToRay(Vector2 screen) const;

private:
    void onEnabled() override;
    void onDisabled() override;

    /// Half the width and height of what is seen at that distance.
    Vector2 halfExtentAt(float distance) const;
};

}  // namespace engine
