#pragma once

#include <cstdint>

#include "engine/scene/rect_transform.h"

/// Automatic layout. A rebuild starts at the topmost of the layout groups above what changed, and covers everything
/// beneath it in four passes: measure widths (children first), arrange widths (parents first), then the same for
/// heights. The interfaces are for components, and count while the component is active and enabled.
namespace engine {

/// What a rectangle asks for along one axis. A negative size says nothing.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its weight when the room beyond the preferred sizes is shared out.

    bool operator==(const LayoutSizes&) const = default;
};

/// Has a say in the size of its object.
class LayoutSource {
public:
    /// The moment to work out what `sizes` will answer: everything beneath the object has been measured.
    virtual void measure(Axis /*axis*/) {}
    virtual LayoutSizes sizes(Axis axis) const = 0;
    /// For each size the highest priority on the object decides, and among equals the largest size.
    virtual int layoutPriority() const { return 0; }

    float preferredWidth() const { return sizes(Axis::Horizontal).preferred; }
    float preferredHeight() const { return sizes(Axis::Vertical).preferred; }

protected:
    ~LayoutSource() = default;
};

/// Sets the rectangle of its own object, before a layout group on that object places the children.
class LayoutController {
public:
    virtual void arrange(Axis axis) = 0;

protected:
    ~LayoutController() = default;
};

/// Can keep its object out of the parent's layout group.
class LayoutIgnorer {
public:
    virtual bool ignoresLayout() const { return true; }

protected:
    ~LayoutIgnorer() = default;
};

/// What the object's sources ask for together, as last measured. Nothing is negative, and `preferred` is at least
/// `min`.
LayoutSizes layoutSizes(const SceneObject& object, Axis axis);

/// Whether the object is an active rectangle that a layout group above it would place.
bool takesPartInLayout(const SceneObject& object);

/// Asks for a rebuild before the frame is drawn; nothing happens for an inactive object. When asked from inside the
/// object's own rebuild, it waits for the next layout step, so that layout never loops.
void markLayoutDirty(SceneObject& object);

/// For `onRectChanged` and `onChildrenChanged`: the same, unless the rebuild under way is what made the change.
void markResized(SceneObject& object);

/// Does every pending rebuild now.
void forceLayout();

/// How many rebuilds there have been.
std::int64_t layoutRebuildCount();

}  // namespace engine
