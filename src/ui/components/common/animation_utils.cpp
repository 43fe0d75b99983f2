/*
 * Switches off the layout components of an object and its ancestors, handing back the list needed
 * to switch them on again, and reverses the order of a group's children.
 */
#include "ui/components/common/animation_utils.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"

namespace kav::ui::utils {

using namespace engine;

AnimationUtils::Layouts AnimationUtils::DisableLayouts(const SceneObject& target) {
    Layouts layouts;
    const auto disable = [&](Component* layout) {
        if (layout) layouts.emplace_back(layout)->setEnabled(false);
    };
    for (const SceneObject* object = &target; object; object = object->parent()) {
        disable(object->find<LayoutGroup>());
        disable(object->find<ContentSizeFitter>());
        disable(object->find<AspectRatioFitter>());
    }
    return layouts;
}

void AnimationUtils::RestoreLayouts(const Layouts& components) {
    for (const auto& component : components)
        if (component) component->setEnabled(true);
}

void AnimationUtils::ReverseChildren(const LayoutGroup& layoutGroup) {
    const SceneObject& parent = layoutGroup.object();
    // Moving each child to the front in turn reverses them: A B C stays at first, then becomes B A
    // C, then C B A.
    for (size_t i = 0; i < parent.childCount(); ++i) parent.child(i).setSiblingIndex(0);
}

}  // namespace kav::ui::utils
