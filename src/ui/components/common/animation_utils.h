#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class LayoutGroup;
}

namespace kav::ui::utils {

/// Holds automatic layout back while tweens move what it would place.
struct AnimationUtils {
    using Layouts = std::vector<engine::Handle<engine::Component>>;

    /// Disables the layout groups and fitters from `target` upwards, and lists them in that order.
    static Layouts DisableLayouts(const engine::SceneObject& target);
    /// Enables them all, also those that were disabled beforehand.
    static void RestoreLayouts(const Layouts& components);
    static void ReverseChildren(const engine::LayoutGroup& layoutGroup);
};

}  // namespace kav::ui::utils
