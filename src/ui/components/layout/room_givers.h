#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace kav::ui::utils {

/// Lets a column squeeze its object, whatever else on it asks for.
class GivesWay final : public engine::Component, public engine::LayoutSource {
    engine::LayoutSizes sizes(engine::Axis) const override { return {.min = 0}; }
    int layoutPriority() const override { return 2; }
};

/// Gives up its row in the layout while its one child is inactive.
class Slot final : public engine::LayoutElement {
public:
    /// `height`: the row's height while the child shows.
    explicit Slot(float height) : _height(height) {}

private:
    void onEnabled() override { onChildrenChanged(); }
    void onChildrenChanged() override {
        const float height = object().child(0).activeSelf() ? _height : 0;
        setMinHeight(height);
        setPreferredHeight(height);
    }

    float _height;
};

/// Keeps a scrolling column at least as high as its view, so that what follows a spacer stays at the bottom until
/// the column needs more. Its object has a `LayoutElement`.
class FillsItsView final : public engine::Component {
    void onAfterLayout() override {
        object().get<engine::LayoutElement>().setMinHeight(object().parent()->rect().height());
    }
};

}  // namespace kav::ui::utils
