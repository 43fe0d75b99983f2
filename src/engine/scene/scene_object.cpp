/*
 * Keeps the scene as a tree in which parents own their children and pointers lead back up. Changes
 * to the tree first settle links and flags, then let the scheduler bring components into line, and
 * last notify the components of the parents concerned. An object's effective activity is stored,
 * not computed on demand, so whatever alters a flag or a parent has to pass it down again.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "core/errors.h"
#include "core/type_name.h"
#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scheduler.h"

namespace engine {

SceneObject::SceneObject(std::string name, bool withRect) : _name(std::move(name)) {
    _transform = withRect ? std::make_unique<RectTransform>(*this) : std::make_unique<Transform>(*this);
    // Remembered once, so that findRect() needs no cast; it stays null for a plain Transform.
    _rect = dynamic_cast<RectTransform*>(_transform.get());
}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::makeRoot(bool active) {
    std::unique_ptr<SceneObject> root(new SceneObject("", false));
    // Set directly, as there is no parent to derive it from. New children copy the value, so
    // everything added beneath an inactive root starts inactive.
    root->_activeSelf = root->_activeInHierarchy = active;
    return root;
}

SceneObject& SceneObject::addChild(std::string name) {
    return adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), false)));
}

SceneObject& SceneObject::addRect(std::string name) {
    return adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true)));
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted._layer = _layer;
    adopted._activeInHierarchy = _activeInHierarchy;
    // Comes after the parent link is set, because a RectTransform looks up its parent's rectangle
    // here.
    adopted._transform->onParentChanged();
    notify(&Component::onChildrenChanged);
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto place = _parent->_children.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
    // Ownership is taken out first, since erasing a slot that still held this object would destroy
    // it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

Component& SceneObject::attach(Component* component) {
    _components.emplace_back(component);
    // Must precede refresh(), which reads the object's activity through it. In an active object
    // and outside a recipe, onCreated and onEnabled run before attach returns.
    component->_lifeCycle.object = this;
    Engine::current().scheduler().refresh(*component);
    return *component;
}

std::string SceneObject::path(std::string_view separator) const {
    // parent() hides the root, so its empty name adds no leading separator: the result is
    // "Menu/Panel", not "/Menu/Panel".
    return parent() ? parent()->path(separator).append(separator).append(_name) : _name;
}

std::string SceneObject::ToString() const {
    return _name + " (" + core::typeName<SceneObject>() + ")";
}

void SceneObject::setLayer(Layer layer) {
    if (layer < 0 || layer >= LAYER_COUNT) throw core::ArgumentError("No such layer : " + std::to_string(layer));
    if (layer == _layer) return;
    // Marked twice because markChanged() reports the current _layer: once for the layer it leaves,
    // once for the one it enters.
    markChanged();
    _layer = layer;
    markChanged();
}

void SceneObject::setActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    refreshActivity();
    if (_parent) _parent->notify(&Component::onChildrenChanged);
}

void SceneObject::refreshActivity() {
    // Every flag is settled before any component hears of it, because a component may change them again.
    std::vector<Handle<Component>> affected;
    // Handles, not pointers, are gathered, and each is tested before use, as an earlier callback
    // may have ended a later component's life. refresh() reads the flags anew, so a component
    // switched back meanwhile is judged by its latest state.
    propagateActivity(affected);
    for (const auto& component : affected)
        if (component) Engine::current().scheduler().refresh(*component);
}

void SceneObject::propagateActivity(std::vector<Handle<Component>>& affected) {
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    // Nothing beneath can differ either, since a child depends on its ancestors only through this
    // flag. An object switched on beneath an inactive parent stops here: both values are false.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // Goes to the engine directly, because markChanged() stays silent once the object is inactive,
    // and vanishing is a change too.
    Engine::current().markChanged(_layer);

    for (const auto& component : _components) {
        if (!active) component->stopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : _children) child->propagateActivity(affected);
}

RectTransform& SceneObject::rect() const {
    if (!_rect) throwMissing(typeid(RectTransform));
    return *_rect;
}

void SceneObject::setParent(SceneObject& parent, Keep keep) {
    if (&parent == _parent) return;
    // The root has no parent and cannot move. isWithin() also holds for the object itself, so both
    // "beneath itself" and "beneath its own descendant", which would close a cycle, are refused.
    if (!_parent || parent.isWithin(*this))
        throw core::ArgumentError("Cannot place '" + _name + "' beneath '" + parent._name + "'");

    // World values have to be read before the move, while the old parent still determines them.
    const Vector3 position = _transform->position();
    const Quaternion rotation = _transform->rotation();
    const Vector3 scale = _transform->worldScale();

    // Kept because detach() clears _parent.
    SceneObject& previous = *_parent;
    parent._children.push_back(detach());
    _parent = &parent;
    _transform->onParentChanged();
    if (keep == Keep::WorldPlacement) {
        _transform->setPosition(position);
        _transform->setRotation(rotation);
        _transform->setWorldScale(scale);
    }

    // The new parent may differ in activity. The layer, unlike in adopt(), stays as it was.
    refreshActivity();
    previous.notify(&Component::onChildrenChanged);
    parent.notify(&Component::onChildrenChanged);
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (const auto& child : _children)
        if (SceneObject* found = child->_name == name ? child.get() : child->findDescendant(name)) return found;
    return nullptr;
}

size_t SceneObject::siblingIndex() const {
    const auto& siblings = core::required(_parent, "The parent")._children;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    return static_cast<size_t>(self - siblings.begin());
}

void SceneObject::setSiblingIndex(size_t index) {
    auto& siblings = core::required(_parent, "The parent")._children;
    // Cannot wrap below zero, as this object is itself among the siblings. With four of them,
    // index 9 becomes 3.
    index = std::min(index, siblings.size() - 1);
    if (siblings[index].get() == this) return;

    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(index);
    // Whoever puts children in order one by one finds each a little after its place, so the search starts there.
    auto from = std::find_if(to, siblings.end(), [this](auto& sibling) { return sibling.get() == this; });
    if (from == siblings.end()) from = siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
    // Only the stretch between the two places shifts, by one. In A B C D, moving A to 2 gives B C
    // A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    markChanged();
    _parent->notify(&Component::onChildrenChanged);
}

// Inactive objects are visited too, parents before children. The walk holds iterators, so `visit`
// must not add or remove components or children.
void SceneObject::forEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components) visit(*component);
    for (const auto& child : _children) child->forEachComponent(visit);
}

// Components that are not active and enabled are passed over. The size is read again on every
// turn, so one added by a callback is reached in the same walk.
void SceneObject::notify(void (Component::*callback)()) const {
    // By index: a callback may add components.
    for (size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->isActiveAndEnabled()) console::guarded([&] { (*_components[i].*callback)(); });
}

void SceneObject::markChanged() const {
    if (_activeInHierarchy) Engine::current().markChanged(_layer);
}

void SceneObject::throwMissing(const std::type_info& type) const {
    throw core::NullReferenceError("'" + path() + "' has no " + core::typeName(type));
}

void destroy(SceneObject& object) {
    Engine::current().scheduler().destroyLater(object);
}

void build(const std::function<void()>& recipe) {
    Engine::current().scheduler().build(recipe);
}

}  // namespace engine
