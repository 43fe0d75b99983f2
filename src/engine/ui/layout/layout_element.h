#pragma once

#include "engine/ui/layout/layout_component.h"

namespace engine {

/// A negative size says nothing, and leaves the word to the object's text, image or group.
struct LayoutElementValues {
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;  ///< The parent's group leaves the object alone.
};

/// Neither more nor less than this; a negative size says nothing. `object.add<LayoutElement>(fixedSize(-1, 44))`
LayoutElementValues fixedSize(float width, float height);

/// States the sizes of its object, over those of its other components.
class LayoutElement : public LayoutComponent, public LayoutSource, public LayoutIgnorer {
public:
    using Values = LayoutElementValues;
    explicit LayoutElement(const Values& values = {}) : _values(values) {}

    void setMinHeight(float height) { setAndRebuild(_values.minHeight, height); }
    void setPreferredWidth(float width) { setAndRebuild(_values.preferredWidth, width); }
    void setPreferredHeight(float height) { setAndRebuild(_values.preferredHeight, height); }

    LayoutSizes sizes(Axis axis) const override;
    int layoutPriority() const override { return 1; }
    bool ignoresLayout() const override { return _values.ignoreLayout; }

private:
    Values _values;
};

}  // namespace engine
