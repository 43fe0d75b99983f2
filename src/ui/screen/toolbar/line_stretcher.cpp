#include "ui/screen/toolbar/line_stretcher.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "ui/components/common/engine_ui_helper.h"

namespace kav::ui::screen::toolbar {

using engine::Rect;

void LineStretcher::onAfterLayout() {
    const float height = rect().height();
    if (std::exchange(_height, height) != height && _line->object().activeSelf()) stretch();
}

void LineStretcher::stretch() const {
    // All the buttons are level with the last, which is never hidden.
    const Rect button = utils::EngineUIHelper::UIScreenRect(object().child(object().childCount() - 1).rect());
    const Rect panels = utils::EngineUIHelper::UIScreenRect(*_safeArea);
    const bool rises = panels.y > button.y;
    // Its anchor keeps it under its button, whereas placing it again and again would round it away from there.
    const float x = _line->rect().anchoredPosition().x;
    _line->placeLine({0, rises ? button.max().y : button.y}, {0, rises ? panels.y : panels.max().y}, 1);
    _line->rect().setAnchoredPosition({x, _line->rect().anchoredPosition().y});
}

}  // namespace kav::ui::screen::toolbar
