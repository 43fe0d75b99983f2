/*
 * Finds the collider that a ray hits first. Colliders enter a list kept by the current engine when
 * they are enabled and leave it when disabled, and `nearest` asks each one on the wanted layers.
 * `raycast` takes the ray into the object's own space, where the shape's `crossing` only has to
 * deal with a sphere or box around the origin.
 */
#include "engine/touch/colliders.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

constexpr float FAR = std::numeric_limits<float>::max();

struct Colliders final : System {
    std::vector<Collider*> enabled;
};

std::vector<Collider*>& enabledColliders() {
    return Engine::current().system<Colliders>().enabled;
}

}  // namespace

std::optional<float> Collider::raycast(const Ray& ray) const {
    const Matrix4& toWorld = transform().localToWorld();
    // An object scaled to nothing along an axis has no inverse, so it cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Matrix4 toLocal = glm::inverse(toWorld);
    // The direction has a w of 0, to be free of translation, and is not normalised. A t found in
    // local space therefore holds for the world ray too, whatever the object's scale.
    const auto span = crossing(transformPoint(toLocal, ray.origin), Vector3(toLocal * Vector4(ray.direction, 0)));
    if (!span || span->leave < 0) return std::nullopt;
    // A negative entry means that the ray starts inside, and the hit is where it leaves. From the
    // middle of a unit sphere, a span of -1 to 1 gives 1.
    return span->enter >= 0 ? span->enter : span->leave;
}

Collider* Collider::nearest(const Ray& ray, LayerMask layers) {
    Collider* best = nullptr;
    float bestDistance = FAR;
    for (Collider* collider : enabledColliders()) {
        if (!(layers & maskOf(collider->object().layer()))) continue;
        // The comparison is strict, so of two at the same distance the one enabled earlier wins.
        if (const auto distance = collider->raycast(ray); distance && *distance < bestDistance) {
            best = collider;
            bestDistance = *distance;
        }
    }
    return best;
}

void Collider::onEnabled() {
    enabledColliders().push_back(this);
}

void Collider::onDisabled() {
    std::erase(enabledColliders(), this);
}

std::optional<Collider::Span> SphereCollider::crossing(const Vector3& origin, const Vector3& direction) const {
    const float speedSquared = glm::dot(direction, direction);
    // The t at which the ray passes closest to the centre. From (0, 0, -3) along (0, 0, 2) it is 6
    // / 4 = 1.5; with a radius of 1, `half` is 0.5 and the span 1 to 2.
    const float closest = -glm::dot(origin, direction) / speedSquared;
    const Vector3 closestPoint = origin + direction * closest;
    const float depthSquared = _radius * _radius - glm::dot(closestPoint, closestPoint);
    if (depthSquared < 0) return std::nullopt;
    const float half = std::sqrt(depthSquared / speedSquared);
    return Span{closest - half, closest + half};
}

std::optional<Collider::Span> BoxCollider::crossing(const Vector3& origin, const Vector3& direction) const {
    Span span{-FAR, FAR};
    for (int axis = 0; axis < 3; ++axis) {
        const float half = _size[axis] / 2;
        // A ray parallel to these two faces never crosses them: it is either outside for good or
        // not limited by this axis. This also avoids dividing by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float a = (-half - origin[axis]) / direction[axis];
        const float b = (half - origin[axis]) / direction[axis];
        // Keeps the part common to all axes so far. Sorting a and b is needed because a negative
        // direction meets the far face first.
        span = {std::max(span.enter, std::min(a, b)), std::min(span.leave, std::max(a, b))};
    }
    return span.enter <= span.leave ? std::optional(span) : std::nullopt;
}

}  // namespace engine
