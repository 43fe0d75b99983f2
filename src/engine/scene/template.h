#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/scene_object.h"

namespace engine {

/// The part of a template that does not depend on its component type.
class TemplateBase {
public:
    using Recipe = std::function<SceneObject&(SceneObject& parent)>;

    explicit operator bool() const { return _shared != nullptr; }

    /// The dormant instance, made on first use. It is never active, so none of its components is ever created.
    SceneObject& prototypeObject() const;

protected:
    TemplateBase() = default;
    explicit TemplateBase(Recipe recipe);

    SceneObject& instantiateObject(SceneObject* parent) const;
    /// Throws ArgumentError unless `object` came from a template.
    static TemplateBase copying(SceneObject& object);

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
};

/// A recipe kept for later: a function that adds one subtree to the parent it is given, and returns the subtree's root
/// or a component on it. T is the component on that root which callers want. An empty template throws when used.
///
///     ._rowTemplate = [](SceneObject& parent) -> auto& { return footprintRow(parent); }
template <class T = SceneObject>
class Template : public TemplateBase {
public:
    Template() = default;

    template <std::invocable<SceneObject&> Function>
    Template(Function recipe)
        : TemplateBase([recipe](SceneObject& parent) -> SceneObject& { return objectOf(recipe(parent)); }) {}

    /// The same recipe, asked for another of its root's components.
    template <class U>
    Template(const Template<U>& other) : TemplateBase(other) {}

    /// A template for copies of an object that came from one; they are as active as the object is at that moment.
    static Template of(SceneObject& object) { return Template(copying(object)); }

    T& prototype() const { return partOf(prototypeObject()); }
    T* operator->() const { return &prototype(); }

    /// Runs the recipe again, so the copy has the parent's layer and the recipe's placement. Its name gains "(Clone)".
    /// Its components are created before this returns, or at the end of an enclosing `build`.
    T& instantiate(SceneObject& parent) const { return partOf(instantiateObject(&parent)); }
    /// At the top level of the scene.
    T& instantiate() const { return partOf(instantiateObject(nullptr)); }

private:
    explicit Template(const TemplateBase& base) : TemplateBase(base) {}

    static SceneObject& objectOf(SceneObject& object) { return object; }
    static SceneObject& objectOf(const Component& component) { return component.object(); }

    static T& partOf(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return object.get<T>();
    }
};

}  // namespace engine
