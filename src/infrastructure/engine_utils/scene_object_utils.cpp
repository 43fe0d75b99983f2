/*
 * Creates and copies scene objects beneath a parent, and sets where they stand either in the world
 * or relative to that parent. The copying methods share one helper and differ in the placing
 * function they pass to it. The templates in the header call these methods and then pick the
 * wanted component from the result.
 */
#include "infrastructure/engine_utils/scene_object_utils.h"

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"

namespace Murvane::Engine::Core::utils {

using engine::SceneObject;
using engine::Vector3;

namespace {

void placeInWorld(engine::Transform& transform, const Vector3& position) {
    // The local scale is read first and then applied as the world scale, so the parent's scale
    // does not count: a template of scale 2 stays at 2 in the world under a parent of scale 3.
    const Vector3 scale = transform.localScale();
    transform.setPosition(position);
    transform.setRotation(engine::NO_ROTATION);
    transform.setWorldScale(scale);
}

// Leaves the scale alone, so unlike a copy placed in the world this one scales with its parent.
void placeInParent(engine::RectTransform& rect, const Vector3& position) {
    rect.setLocalPosition(position);
    rect.setLocalRotation(engine::NO_ROTATION);
}

/// The copy's components are created once it stands in its place.
SceneObject& copy(const engine::Template<>& source, SceneObject& parent,
                  const std::function<void(SceneObject&)>& place) {
    SceneObject* made = nullptr;
    // Instantiating, setting the layer and placing share one build step, so components find the
    // final layer and position when they are created.
    engine::build([&] {
        made = &source.instantiate(parent);
        made->setLayer(parent.layer());
        place(*made);
    });
    return *made;
}

}  // namespace

SceneObjectUtils::Node::Node(const engine::Transform& transform) : object(transform.object()) {}

SceneObject& SceneObjectUtils::addChild(Node parent, const Name& name) {
    SceneObject& child = name ? parent.object.addChild(*name) : parent.object.addChild();
    placeInWorld(child.transform(), Vector3(0));
    return child;
}

void SceneObjectUtils::removeAllChildren(Node parent) {
    // Goes from the last child to the first, so the indices still to come hold even if a child
    // leaves the list at once. With three children it takes 2, 1 and 0, and with none it does
    // nothing.
    for (size_t index = parent.object.childCount(); index > 0; --index) engine::destroy(parent.object.child(index - 1));
}

std::string SceneObjectUtils::getObjectPath(Node node) {
    return node.object.path(".");
}

SceneObject& SceneObjectUtils::root() {
    return engine::Engine::current().root();
}

SceneObject& SceneObjectUtils::copyIntoWorld(const engine::Template<>& source, SceneObject& parent,
                                             const Vector3& position) {
    return copy(source, parent, [&](SceneObject& made) { placeInWorld(made.transform(), position); });
}

SceneObject& SceneObjectUtils::copyIntoParent(const engine::Template<>& source, SceneObject& parent,
                                              const Vector3& position) {
    return copy(source, parent, [&](SceneObject& made) { placeInParent(made.rect(), position); });
}

SceneObject& SceneObjectUtils::copyToOrigin(const engine::Template<>& source, SceneObject& parent) {
    return copy(source, parent, [](SceneObject& made) {
        // The copy itself is asked for a rectangle, as only then can it be placed by the
        // rectangle's local position.
        if (made.findRect())
            placeInParent(made.rect(), Vector3(0));
        else
            placeInWorld(made.transform(), Vector3(0));
    });
}

}  // namespace Murvane::Engine::Core::utils
