/*
 * Builds the tween sequences that unfold a panel and fold it up again. Both start in
 * beginSequence, which stops the running sequence and, if the panel was fully shown, records the
 * alphas its elements must return to. Opening scales the width, then the height, and then fades
 * the groups in one after another; closing appends the same steps in reverse.
 */
#include "ui/components/animations/panel_animation_controller.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/scaling/ui_module_scaler.h"

namespace kav::ui::animations {

using namespace engine;

namespace {

constexpr float THIN_LINE = 0.01f;

}  // namespace

void PanelAppearanceGroup::setDefaultAlpha() {
    elementsAlpha.clear();
    for (const auto& element : elements) elementsAlpha.push_back(element->color().a);
}

Sequence PanelAnimationController::beginSequence() {
    // Alphas are read only before the first sequence or after a finished opening; taken in the
    // middle of a fade, a passing 0.4 would become the element's full alpha.
    if (std::exchange(_fullyShown, false))
        for (PanelAppearanceGroup& group : _groups) group.setDefaultAlpha();
    _sequence.kill();
    return _sequence = sequence(*this);
}

Sequence PanelAnimationController::createOpeningSequence() {
    auto* scaler = object().find<utils::UIModuleScaler>();
    const float scale = scaler ? scaler->moduleScale() : 1;

    const Sequence opening = beginSequence();
    transform().setLocalScale({0, THIN_LINE, 1});
    opening.append(tweenScaleX(transform(), scale, _scaleXDuration));
    opening.append(tweenScaleY(transform(), scale, _scaleYDuration));
    for (const PanelAppearanceGroup& group : _groups) {
        // The content is hidden now, not when its fade starts, so later groups stay unseen while
        // the panel unfolds.
        for (const auto& element : group.elements) utils::EngineUIHelper::changeElementAlpha(*element, 0);
        for (const auto& canvasGroup : group.canvasGroups) canvasGroup->setAlpha(0);
        opening.append(fade(group, true));
    }
    opening.onComplete([this] { _fullyShown = true; });
    return opening;
}

Sequence PanelAnimationController::createCloseSequence() {
    const Sequence closing = beginSequence();
    for (auto group = _groups.rbegin(); group != _groups.rend(); ++group) closing.append(fade(*group, false));
    closing.append(tweenScaleY(transform(), THIN_LINE, _scaleYDuration));
    return closing.append(tweenScaleX(transform(), 0, _scaleXDuration));
}

Sequence PanelAnimationController::fade(const PanelAppearanceGroup& group, bool in) {
    const Sequence step = sequence(*this);
    // Inserting at 0 runs the group's fades side by side. On the way in, elementsAlpha must match
    // elements index by index; at throws if it is shorter.
    for (size_t i = 0; i < group.elements.size(); ++i)
        step.insert(0, tweenAlpha(*group.elements[i], in ? group.elementsAlpha.at(i) : 0, _groupDuration));
    for (const auto& canvasGroup : group.canvasGroups)
        step.insert(0, tweenAlpha(*canvasGroup, in ? 1 : 0, _groupDuration));
    return step;
}

}  // namespace kav::ui::animations
