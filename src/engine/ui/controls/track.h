#pragma once

#include <optional>

#include "core/event.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

/// The way in which a value grows.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scrollbars share: a value that one pointer at a time drags along a line.
class Track : public Selectable, public DragHandler {
public:
    /// After the value has changed, by hand or by code.
    core::Event<float> valueChanged;

    float value() const { return _value; }
    /// Kept within the range.
    void setValue(float value);
    void setValueSilently(float value);

    bool dragsAtOnce() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

protected:
    Track(const SelectableValues& selectable, Direction direction, float min, float max, float value);

    void onEnabled() override;
    void onDisabled() override;

    // Places along the line are fractions: 0 where the value is least, 1 where it is most.
    virtual void onGrabbed(float /*place*/) {}
    virtual void onDraggedTo(float place) = 0;
    virtual void placeParts() = 0;
    /// The rectangle whose length the line is.
    virtual const RectTransform& line() const = 0;

    float fraction() const { return inverseLerp(_min, _max, _value); }
    void setFraction(float fraction) { setValue(lerp(_min, _max, fraction)); }
    float lineLength() const;
    /// Anchors a part between two places; across the line it keeps its anchors.
    void span(RectTransform& part, float from, float to) const;

private:
    int axisIndex() const;
    bool isReversed() const;
    float placeOf(const PointerEvent& event) const;

    Direction _direction;
    float _min;
    float _max;
    float _value = 0;
    std::optional<int> _draggedBy;
};

}  // namespace engine
