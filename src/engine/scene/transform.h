#pragma once

#include <cstdint>

#include "core/handle.h"
#include "engine/geometry/math.h"

namespace engine {

class SceneObject;

/// Where a scene object stands: scaled, then rotated, then moved, relative to its parent.
/// Setting a value that it has already costs nothing and draws nothing.
class Transform : public core::Tracked {
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    virtual ~Transform() = default;

    SceneObject& object() const { return _object; }

    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    virtual void setLocalPosition(const Vector3& position);
    void setLocalRotation(const Quaternion& rotation);
    void setLocalScale(const Vector3& scale);

    // In the world.
    Vector3 position() const { return Vector3(localToWorld()[3]); }
    Quaternion rotation() const;
    /// The product of the scales from the top level down.
    Vector3 worldScale() const;
    void setPosition(const Vector3& position);
    void setRotation(const Quaternion& rotation);
    void setWorldScale(const Vector3& scale);

    Vector3 right() const { return rotation() * RIGHT; }
    Vector3 up() const { return rotation() * UP; }
    Vector3 forward() const { return rotation() * FORWARD; }
    void lookAt(const Vector3& target, const Vector3& up = UP) { setRotation(lookRotation(target - position(), up)); }

    const Matrix4& localToWorld() const;
    Vector3 transformPoint(const Vector3& local) const { return engine::transformPoint(localToWorld(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 inverseTransformPoint(const Vector3& world) const;

    /// Grows whenever `localToWorld` may have changed, for those who keep something derived from it.
    std::uint32_t revision() const { return _revision; }

protected:
    void invalidate();

private:
    friend class SceneObject;

    virtual void onParentChanged() { invalidate(); }
    const Transform* parent() const;

    SceneObject& _object;
    Vector3 _localPosition{0};
    Quaternion _localRotation = NO_ROTATION;
    Vector3 _localScale{1};

    std::uint32_t _revision = 1;
    mutable std::uint32_t _matrixRevision = 0;
    mutable Matrix4 _localToWorld{1};
};

}  // namespace engine
