#pragma once

#include <vector>

#include "engine/geometry/color.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

class Graphic;

/// What the target's colour is multiplied by, alpha included, in each state.
struct Tints {
    Color normal = WHITE;
    Color hovered{1, 1, 1, 0.85f};
    Color pressed{0.75f, 0.75f, 0.75f, 0.85f};
    Color disabled{1, 1, 1, 0.4f};
    float fadeDuration = 0.1f;
};

struct SelectableValues {
    Handle<Graphic> target;  ///< What is tinted; by default the graphic of the control's own object, if it has one.
    Tints tints;
    bool interactable = true;
};

/// The base of controls: it knows whether it can be used, and shows hovering and pressing by a tint. It is hit through
/// the graphics on and beneath its object. A subclass that overrides a callback calls the one here too.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
public:
    using Values = SelectableValues;
    explicit Selectable(const Values& values = {});

    bool interactable() const { return _selectable.values.interactable; }
    void setInteractable(bool interactable);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

protected:
    void onEnabled() override;
    void onDisabled() override;

    /// Active, enabled and interactable.
    bool isUsable() const { return isActiveAndEnabled() && interactable(); }
    /// Usable, and the event is one of the left button.
    bool accepts(const PointerEvent& event) const { return isUsable() && event.button == PointerButton::Left; }

private:
    void onAfterLayout() override;
    Color wantedTint() const;
    void fadeToWantedTint();
    void showTint(const Color& tint);

    // One member, so that its names do not meet those of a subclass's values.
    struct {
        Values values;
        std::vector<int> hovering;
        std::vector<int> pressing;
        Color fadeStart;
        float fadeLeft = 0;
    } _selectable;
};

}  // namespace engine
