/*
 * Converts between world, viewport and screen coordinates for one camera and supplies its
 * matrices. pixelRect turns the viewport into pixels, aspect and the default orthographic size
 * follow from it, and halfExtentAt combines these into the visible extent. The projection and the
 * point conversions share that extent, which keeps picked points in line with the drawn picture.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/transform.h"

namespace engine {

Camera& Camera::main() {
    for (Camera* camera : RenderSystem::current().cameras())
        if (!camera->orthographic()) return *camera;
    throw core::NullReferenceError("There is no main camera");
}

float Camera::orthographicSize() const {
    // A viewport 800 pixels high gives 400, so one unit covers one pixel.
    return _orthographicSize > 0 ? _orthographicSize : std::max(pixelRect().height, 1.f) / 2;
}

Rect Camera::pixelRect() const {
    const Vector2 whole = _targetTexture ? Vector2(_targetTexture->width(), _targetTexture->height())
                                         : Vector2(screen().width, screen().height);
    const auto toPixels = [&](Vector2 fractions) {
        return glm::round(Vector2(clamp01(fractions.x), clamp01(fractions.y)) * whole);
    };
    // Corners are rounded, not sizes, so neighbours meet: 101 pixels split at 0.5 become 0 to 51
    // and 51 to 101.
    const Vector2 corner = toPixels(_viewport.min());
    return Rect::between(corner, glm::max(corner, toPixels(_viewport.max())));
}

float Camera::aspect() const {
    const Vector2 size = glm::max(pixelRect().size(), 1.f);
    return size.x / size.y;
}

Matrix4 Camera::worldToView() const {
    const Quaternion rotation = transform().rotation();
    const Vector3 position = transform().position();
    Matrix4 matrix(1);
    int row = 0;
    for (const Vector3& axis : {rotation * RIGHT, rotation * UP, rotation * FORWARD}) {
        // glm indexes by column first. Each row holds one camera axis, so view z grows along the
        // forward axis.
        for (int column = 0; column < 3; ++column) matrix[column][row] = axis[column];
        matrix[3][row++] = -glm::dot(axis, position);
    }
    return matrix;
}

Matrix4 Camera::projection() const {
    const Vector2 half = halfExtentAt(_nearClip);
    return _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    const Vector3 point = worldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.min() + Vector2(point) * pixels.size(), point.z};
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    const Vector3 seen = transformPoint(worldToView(), world);
    // The visible extent is zero here and would be divided by. Behind the camera z stays negative
    // and the point comes out mirrored.
    if (!_orthographic && seen.z == 0) return {0.5f, 0.5f, 0};
    return {Vector2(seen) / halfExtentAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // Undoes worldToScreenPoint: the pixel becomes -1 to 1 across the viewport, then is scaled by
    // the extent at depth screen.z, measured along forward and not along the ray.
    const Vector2 fromCenter = (Vector2(screen) - pixels.center()) / glm::max(pixels.size(), 1.f) * 2.f;
    return transform().position() + transform().rotation() * Vector3(fromCenter * halfExtentAt(screen.z), screen.z);
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    const Vector3 origin = screenToWorldPoint({screen, _nearClip});
    return {origin, normalized(screenToWorldPoint({screen, _farClip}) - origin)};
}

void Camera::onEnabled() {
    RenderSystem::current().add(*this);
}

void Camera::onDisabled() {
    RenderSystem::current().remove(*this);
}

Vector2 Camera::halfExtentAt(float distance) const {
    // At 60 degrees and distance 10, half the height is 10 * tan(30 degrees), about 5.77; an
    // orthographic view ignores the distance.
    const float height =
        _orthographic ? orthographicSize() : distance * std::tan(_fieldOfView * DEGREES_TO_RADIANS / 2);
    return {height * aspect(), height};
}

}  // namespace engine
