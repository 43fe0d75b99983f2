#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/layer.h"

namespace engine {

class TemplateBase;

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A node of the scene: a name, a layer, an active flag, a transform, components and children, all of which it owns.
/// Everyone else holds a Handle. Main thread only.
class SceneObject final : public core::Tracked {
public:
    ~SceneObject();

    /// A new, active last child at this object's origin and on its layer.
    SceneObject& addChild(std::string name = "New object");
    /// The same, with a RectTransform.
    SceneObject& addRect(std::string name = "New object");

    /// `object.add<Caret>({._image = image, ._period = 1})`
    template <class T>
    T& add(typename T::Values values) {
        return attachNew(new T(std::move(values)));
    }
    template <class T, class... Args>
    T& add(Args&&... arguments) {
        return attachNew(new T(std::forward<Args>(arguments)...));
    }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the top level down to this object.
    std::string path(std::string_view separator = "/") const;
    std::string ToString() const;

    Layer layer() const { return _layer; }
    /// Of this object alone.
    void setLayer(Layer layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Components hear of it inside the call, parents before children.
    void setActive(bool active);

    Transform& transform() const { return *_transform; }
    /// Throws unless the object was made by `addRect`.
    RectTransform& rect() const;
    RectTransform* findRect() const { return _rect; }

    /// Null for a top-level object.
    SceneObject* parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Becomes the last child; nothing happens when that is its parent already.
    void setParent(SceneObject& parent, Keep keep);
    /// True for the object itself too.
    bool isWithin(const SceneObject& ancestor) const;

    /// Do not change the hierarchy while walking this list: use `childCount` and `child` then.
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }
    size_t childCount() const { return _children.size(); }
    SceneObject& child(size_t index) const { return *_children.at(index); }
    /// The first object so named beneath this one, depth first.
    SceneObject* findDescendant(std::string_view name) const;
    size_t siblingIndex() const;
    /// An index past the end makes it the last.
    void setSiblingIndex(size_t index);

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The first component that is a T, which may be an interface; null without one.
    template <class T>
    T* find() const {
        for (const auto& component : _components)
            if (T* match = as<T>(component.get())) return match;
        return nullptr;
    }

    /// Throws NullReferenceError without one.
    template <class T>
    T& get() const {
        if (T* match = find<T>()) return *match;
        throwMissing(typeid(T));
    }

    /// On this object or the nearest above it.
    template <class T>
    T* findInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent)
            if (T* match = object->find<T>()) return match;
        return nullptr;
    }

    /// On this object or beneath it, depth first; inactive objects count.
    template <class T>
    T* findInChildren() const {
        T* match = find<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->findInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> findAllInChildren() const {
        std::vector<T*> matches;
        forEachComponent([&](Component& component) {
            if (T* match = as<T>(&component)) matches.push_back(match);
        });
        return matches;
    }

    /// Tells the engine that the object looks different now, if it is active.
    void markChanged() const;

private:
    friend class Engine;
    friend class RectTransform;
    friend class Scheduler;
    friend class TemplateBase;

    SceneObject(std::string name, bool withRect);
    static std::unique_ptr<SceneObject> makeRoot(bool active);

    SceneObject& adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detach();
    /// Takes ownership of `component`.
    Component& attach(Component* component);
    template <class T>
    T& attachNew(T* component) {
        if constexpr (!std::is_same_v<decltype(&T::describe), decltype(&Component::describe)>)
            introduceClass(&T::describe, component);
        attach(component);
        return *component;
    }
    void forEachComponent(const std::function<void(Component&)>& visit) const;
    void notify(void (Component::*callback)()) const;
    void refreshActivity();
    void propagateActivity(std::vector<Handle<Component>>& affected);
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    std::string _name;
    Layer _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    SceneObject* _parent = nullptr;
    std::unique_ptr<Transform> _transform;
    RectTransform* _rect = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::shared_ptr<TemplateBase> _madeFrom;
};

/// Destroys the object and everything beneath it at the end of the frame.
void destroy(SceneObject& object);

/// Runs a recipe. No component that it adds is created before it has finished, so it may set values in any order.
void build(const std::function<void()>& recipe);

}  // namespace engine
