#pragma once

#include <optional>

#include "engine/geometry/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// A shape around its object's origin that a camera's touch layer can hit while it is enabled. It is hit from inside
/// as well, so a sphere that holds the camera catches every touch that nothing nearer takes.
class Collider : public Component {
public:
    /// How far along the ray it is hit.
    std::optional<float> raycast(const Ray& ray) const;

    /// Of those on the layers; null when the ray hits none.
    static Collider* nearest(const Ray& ray, LayerMask layers);

protected:
    struct Span {
        float enter;
        float leave;
    };

private:
    void onEnabled() override;
    void onDisabled() override;

    /// For which t the point `origin + t * direction` of the object's own space is inside.
    virtual std::optional<Span> crossing(const Vector3& origin, const Vector3& direction) const = 0;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 1) : _radius(radius) {}

private:
    std::optional<Span> crossing(const Vector3& origin, const Vector3& direction) const override;

    float _radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vector3& size = Vector3(1)) : _size(size) {}

private:
    std::optional<Span> crossing(const Vector3& origin, const Vector3& direction) const override;

    Vector3 _size;
};

}  // namespace engine
