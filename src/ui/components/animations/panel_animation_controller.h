#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace kav::ui::animations {

/// What fades in together when a panel has unfolded.
struct PanelAppearanceGroup {
    std::vector<engine::Handle<engine::Graphic>> elements;
    std::vector<engine::Handle<engine::CanvasGroup>> canvasGroups;
    std::vector<float> elementsAlpha;  ///< What each of `elements` returns to.

    /// Records the alphas that the elements have now.
    void setDefaultAlpha();
};

/// One field's course over time.
struct PanelAnimation {
    engine::Handle<engine::Component> _target;
    std::string _fieldName;
    float _startTime = 0;
    float _duration = 0;
    float _startValue = 0;
    float _endValue = 0;
};

struct PanelAnimationControllerValues {
    std::vector<PanelAppearanceGroup> _groups;  ///< In order of appearance.
    float _scaleXDuration = 0.167f;
    float _scaleYDuration = 0.125f;
    float _groupDuration = 0.125f;
};

/// A panel grows out of a thin line, first its width and then its height, and its content fades in group by group;
/// closing plays that backwards. Each new sequence kills the one before, whose callbacks then never come.
class PanelAnimationController final : public engine::Component, private PanelAnimationControllerValues {
public:
    using Values = PanelAnimationControllerValues;
    explicit PanelAnimationController(Values values) : Values(std::move(values)) {}

    engine::Sequence createOpeningSequence();
    engine::Sequence createCloseSequence();

private:
    engine::Sequence beginSequence();
    engine::Sequence fade(const PanelAppearanceGroup& group, bool in);

    engine::Sequence _sequence;
    bool _fullyShown = true;  ///< Only then are the elements' alphas their own, and not a fade's.
};

}  // namespace kav::ui::animations
