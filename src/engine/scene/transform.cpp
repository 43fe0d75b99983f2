/*
 * Keeps position, rotation and scale relative to the parent, and derives world values by walking
 * up the parents. A setter that changes something raises the revision of the whole subtree, and
 * `localToWorld` rebuilds its matrix when that revision differs from the one it was built at.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

Vector3 divideOrZero(const Vector3& a, const Vector3& b) {
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y, b.z == 0 ? 0 : a.z / b.z};
}

}  // namespace

void Transform::setLocalPosition(const Vector3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    invalidate();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    invalidate();
}

void Transform::setLocalScale(const Vector3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    invalidate();
}

Quaternion Transform::rotation() const {
    return parent() ? parent()->rotation() * _localRotation : _localRotation;
}

Vector3 Transform::worldScale() const {
    return parent() ? parent()->worldScale() * _localScale : _localScale;
}

// Goes through the virtual `setLocalPosition`, so an override there sees moves in world space too.
void Transform::setPosition(const Vector3& position) {
    setLocalPosition(parent() ? parent()->inverseTransformPoint(position) : position);
}

void Transform::setRotation(const Quaternion& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off
    // again.
    setLocalRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::setWorldScale(const Vector3& scale) {
    // A world scale of 6 under a parent scale of 2 is stored as 3, and under a parent scale of 0
    // as 0.
    setLocalScale(parent() ? divideOrZero(scale, parent()->worldScale()) : scale);
}

const Matrix4& Transform::localToWorld() const {
    if (_matrixRevision != _revision) {
        Matrix4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation applies the scale before the rotation.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = Vector4(_localPosition, 1);
        _localToWorld = parent() ? parent()->localToWorld() * local : local;
        _matrixRevision = _revision;
    }
    return _localToWorld;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent() ? parent()->inverseTransformPoint(world) : world;
    // Undoes the steps in reverse: move, rotation, scale. Without rotation, 5 in the parent with
    // position 1 and scale 2 gives (5 - 1) / 2 = 2.
    return divideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

const Transform* Transform::parent() const {
    return _object.parent() ? &_object.parent()->transform() : nullptr;
}

void Transform::invalidate() {
    ++_revision;
    _object.markChanged();
    // The children's cached matrices contain this one and compare only their own revision, so they
    // would stay stale without this.
    for (const auto& child : _object.children()) child->transform().invalidate();
}

}  // namespace engine
