#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "ui/components/animations/white_line_angle_controller.h"

namespace kav::ui::screen::toolbar {

/// On a toolbar whose buttons are its children: the gap between the buttons and the panels grows with the canvas's
/// height, and a line that shows must still span it.
class LineStretcher final : public engine::Component {
public:
    /// `safeArea`: where the panels are.
    LineStretcher(engine::Handle<WhiteLineAngleController> line, engine::RectTransform& safeArea)
        : _line(std::move(line)), _safeArea(safeArea) {}

private:
    void onAfterLayout() override;
    void stretch() const;

    engine::Handle<WhiteLineAngleController> _line;
    engine::Handle<engine::RectTransform> _safeArea;
    float _height = 0;
};

}  // namespace kav::ui::screen::toolbar
