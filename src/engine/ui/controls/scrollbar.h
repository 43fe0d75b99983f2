#pragma once

#include "engine/ui/controls/track.h"

namespace engine {

struct ScrollbarValues {
    Handle<RectTransform> handle;  ///< Slides within its parent. Make it `stretched()`.
    Direction direction = Direction::BottomToTop;
    float value = 0;
    float size = 0.2f;
    float minHandleLength = 24;  ///< However small `size` is.
    SelectableValues selectable;
};

/// A value from 0 to 1, and a handle as long as the share of the whole that is in view.
/// A press beside the handle brings its middle there.
class Scrollbar final : public Track {
public:
    using Values = ScrollbarValues;
    explicit Scrollbar(const Values& values = {});

    /// Of the handle, as a fraction of the bar.
    float size() const { return _size; }
    void setSize(float size);

private:
    void onRectChanged() override { placeParts(); }
    void onGrabbed(float place) override;
    void onDraggedTo(float place) override;
    void placeParts() override;
    const RectTransform& line() const override;
    float shownSize() const;

    Handle<RectTransform> _handle;
    float _size;
    float _minHandleLength;
    float _grip = 0;  ///< From the start of the handle to the pointer.
};

}  // namespace engine
