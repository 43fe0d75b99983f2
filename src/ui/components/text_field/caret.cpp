/*
 * Places the caret after each layout at the target's scaled right edge plus the width of trailing
 * spaces, which is measured again only when the text changes.
 */
#include "ui/components/text_field/caret.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kav::ui::utils::components::textField {

void Caret::onAfterLayout() {
    // With a period of 0.5, time 0.7 gives 1.4 and hides the bar; 1.2 gives 2.4, wraps to 0.4 and
    // shows it.
    _image->setEnabled(std::fmod(engine::gameTime() / _period, 2) < 1);
    if (_text->text() != _previousText) measureTrailingSpaces();

    const float x = _target->width() * _target->localScale().x + _target->offsetMin().x + _trailingSpaceWidth;
    rect().setOffsets({x, rect().offsetMin().y}, {x + _width, rect().offsetMax().y});
}

void Caret::measureTrailingSpaces() {
    _previousText = _text->text();
    // For text that is empty or all spaces, the search returns npos and adding 1 wraps to 0, so
    // every character counts.
    const size_t spaces = _previousText.size() - (_previousText.find_last_not_of(' ') + 1);
    _trailingSpaceWidth = static_cast<float>(spaces) * _spaceWidth;
}

}  // namespace kav::ui::utils::components::textField
