#pragma once

#include "engine/geometry/color.h"
#include "engine/ui/layout/layout_component.h"

namespace engine {

class QuadBatch;

/// Something on a canvas that is drawn in its object's rectangle, and that pointers hit anywhere in it, however
/// transparent it is. An object may have several; they are drawn in the order they were added.
class Graphic : public LayoutComponent {
public:
    Color color() const { return _graphic.color; }
    void setColor(Color color) { setAndRedraw(_graphic.color, color); }

    /// A second colour that multiplies the first, for the control whose target this is.
    Color tint() const { return _graphic.tint; }
    void setTint(Color tint) { setAndRedraw(_graphic.tint, tint); }

    /// When false, pointers pass through.
    bool raycastTarget() const { return _graphic.raycastTarget; }
    void setRaycastTarget(bool target) { _graphic.raycastTarget = target; }

    Color shownColor(float groupAlpha) const;
    /// The batch has the object's transform and clip.
    virtual void draw(QuadBatch& batch, Color color) const = 0;

protected:
    explicit Graphic(Color color = WHITE, bool raycastTarget = true) : _graphic{color, WHITE, raycastTarget} {}

    void onEnabled() override;
    void onDisabled() override;

    /// True when the value is a new one.
    template <class T>
    bool setAndRedraw(T& member, T value) {
        if (member == value) return false;
        member = std::move(value);
        if (isActiveAndEnabled()) markChanged();
        return true;
    }

private:
    // One member, so that its names do not meet those of a subclass's values.
    struct {
        Color color;
        Color tint;
        bool raycastTarget;
    } _graphic;
};

}  // namespace engine
