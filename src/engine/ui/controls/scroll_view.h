#pragma once

#include <optional>

#include "core/event.h"
#include "engine/geometry/shapes.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

class Scrollbar;

/// What happens at the ends of the content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

struct ScrollViewValues {
    Handle<RectTransform>
        content;  ///< Its parent is the view. While smaller than that, it rests where its anchors are.
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    float speedLeftAfterOneSecond = 0.135f;
    float wheelStep = 44;                 ///< In the content's units.
    Handle<Scrollbar> verticalScrollbar;  ///< Optional; from bottom to top.
    /// Keeps the scrollbar active only while there is something to scroll, and vertical scrolling is on.
    bool hidesScrollbar = false;
};

/// Moves its content by drag, inertia, wheel and scrollbar. It neither clips nor is hit by itself: give the view a
/// RectClip, and a graphic if the gaps in the content are to be dragged as well.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    using Values = ScrollViewValues;
    explicit ScrollView(const Values& values) : _values(values) {}

    /// With the normalized position, after the layout of a frame in which the content or the view moved or changed
    /// size.
    core::Event<Vector2> valueChanged;

    RectTransform& content() const { return *_values.content; }
    bool vertical() const { return _values.vertical; }
    /// Whether the user may scroll that way; code always may.
    void setVertical(bool vertical) {
        _values.vertical = vertical;
        updateScrollbar();
    }

    /// (0, 0) with the content's lower left corner in view, (1, 1) with its upper right; beyond when pulled past them.
    Vector2 normalizedPosition() const;
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    /// Stops the movement.
    void setVerticalNormalizedPosition(float position);

    /// In the content's units per second.
    Vector2 velocity() const { return _velocity; }
    void stopMovement() { _velocity = Vector2(0); }

    /// A press catches content that is flying, and is then no click.
    bool dragsAtOnce() const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

protected:
    /// Every move of the content goes through here.
    virtual void setContentAnchoredPosition(Vector2 position);

    void onEnabled() override;
    /// Drops the drag, and lets content that was pulled past an end snap back.
    void onDisabled() override;

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
        Vector2 lastContentPosition;
    };

    void onAfterLayout() override;
    void measureDragSpeed(float seconds);
    void coast(float seconds);
    void reportChange();
    void updateScrollbar() const;

    const RectTransform& view() const;
    /// In the view's space.
    Rect contentBounds() const;
    /// The anchored positions between which the content fills the view.
    Rect range() const;
    /// How far a position lies outside what the movement allows.
    Vector2 overshoot(Vector2 position) const;
    /// 1 on the axes along which the user may scroll, else 0.
    Vector2 freeAxes() const;

    Values _values;
    Vector2 _velocity{0};
    std::optional<Drag> _drag;
    Rect _reportedContent;
    Rect _reportedView;
};

}  // namespace engine
