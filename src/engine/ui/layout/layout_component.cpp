#include "engine/ui/layout/layout_component.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/running.h"

namespace engine {

void LayoutComponent::setDirty() const {
    if (isActiveAndEnabled()) markLayoutDirty(object());
}

void LayoutComponent::onEnabled() {
    markLayoutDirty(object());
    // The object may just have left its parent's group, which a rebuild from here would then not reach.
    SceneObject* parent = object().parent();
    if (parent && dynamic_cast<LayoutIgnorer*>(this) && findRunning<LayoutGroup>(*parent)) markLayoutDirty(*parent);
}

void LayoutComponent::onDisabled() {
    markLayoutDirty(object());
}

}  // namespace engine
