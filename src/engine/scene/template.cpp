/*
 * Turns a recipe function into scene objects: once into a prototype under the dormant root, and
 * again for each live copy. Copies of a template share one `Shared`, and with it the recipe and
 * the prototype.
 */
#include "engine/scene/template.h"

#include "core/errors.h"
#include "engine/engine.h"

namespace engine {

struct TemplateBase::Shared {
    Recipe recipe;
    Handle<SceneObject> prototype;
};

TemplateBase::TemplateBase(Recipe recipe) : _shared(std::make_shared<Shared>(Shared{std::move(recipe)})) {}

SceneObject& TemplateBase::prototypeObject() const {
    Shared& shared = core::required(_shared, "The template");
    if (!shared.prototype) shared.prototype = shared.recipe(Engine::current().dormantRoot());
    return *shared.prototype;
}

SceneObject& TemplateBase::instantiateObject(SceneObject* parent) const {
    const Shared& shared = core::required(_shared, "The template");
    SceneObject* copy = nullptr;
    // The new name and `_madeFrom` are set inside `build`, so they are in place before the copy's
    // components are created.
    build([&] {
        copy = &shared.recipe(parent ? *parent : Engine::current().root());
        copy->setName(copy->name() + "(Clone)");
        copy->_madeFrom = std::make_shared<TemplateBase>(*this);
    });
    return *copy;
}

TemplateBase TemplateBase::copying(SceneObject& object) {
    if (!object._madeFrom) throw core::ArgumentError("Cannot copy " + object.ToString() + " : it has no recipe");
    // The original's active state is read when a copy is made, not here, so the handle must still
    // lead to the object then.
    return TemplateBase([source = object._madeFrom->_shared,
                         original = Handle<SceneObject>(object)](SceneObject& parent) -> SceneObject& {
        SceneObject& copy = source->recipe(parent);
        copy.setActive(original->activeSelf());
        return copy;
    });
}

}  // namespace engine
