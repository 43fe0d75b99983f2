#pragma once

#include <optional>
#include <string>

#include "engine/geometry/math.h"
#include "engine/scene/template.h"

namespace Murvane::Engine::Core::utils {

/// Makes scene objects and copies of templates beneath a parent, on the parent's layer.
class SceneObjectUtils {
public:
    using Name = std::optional<std::string>;

    /// A scene object, given as itself or by its transform.
    struct Node {
        Node(engine::SceneObject& itself) : object(itself) {}
        Node(const engine::Transform& transform);

        engine::SceneObject& object;
    };

    /// An empty object that stands at the origin of the world, wherever its parent does.
    static engine::SceneObject& addChild(Node parent, const Name& name = {});
    template <class T>
    static T& addChild(Node parent, const Name& name = {}) {
        return addChild(parent, name).add<T>();
    }

    template <class T>
    static T& createRootSceneObject(const Name& name = {}) {
        return addChild<T>(root(), name);
    }

    /// `position` is in the world, where the copy is unrotated and has the template's scale.
    template <class T>
    static T& instanciateChild(const engine::Template<T>& source, Node parent, const engine::Vector3& position = {}) {
        return partOf<T>(copyIntoWorld(source, parent.object, position));
    }

    /// `position` is the local position of the copy, which must have a rectangle.
    template <class T>
    static T& instanciateUIElement(const engine::Template<T>& source, Node parent,
                                   const engine::Vector3& position = {}) {
        return partOf<T>(copyIntoParent(source, parent.object, position));
    }

    /// As a UI element when the template has a rectangle, else as a plain child.
    template <class T>
    static T& instanciateAtOrigin(const engine::Template<T>& source, Node parent) {
        return partOf<T>(copyToOrigin(source, parent.object));
    }

    /// They go at the end of the frame.
    static void removeAllChildren(Node parent);

    /// The names from the top level down, joined by dots.
    static std::string getObjectPath(Node node);

private:
    static engine::SceneObject& root();
    static engine::SceneObject& copyIntoWorld(const engine::Template<>& source, engine::SceneObject& parent,
                                              const engine::Vector3& position);
    static engine::SceneObject& copyIntoParent(const engine::Template<>& source, engine::SceneObject& parent,
                                               const engine::Vector3& position);
    static engine::SceneObject& copyToOrigin(const engine::Template<>& source, engine::SceneObject& parent);

    template <class T>
    static T& partOf(engine::SceneObject& object) {
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            return object;
        else
            return object.get<T>();
    }
};

}  // namespace Murvane::Engine::Core::utils

namespace murvane::engine::utils {

using Murvane::Engine::Core::utils::SceneObjectUtils;

}  // namespace murvane::engine::utils
