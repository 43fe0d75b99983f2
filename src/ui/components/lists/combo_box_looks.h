#pragma once

#include "engine/geometry/math.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/on_top.h"
#include "engine/ui/text.h"
#include "ui/components/lists/combo_box.h"

namespace kav::ui::utils::components {

struct RaisedWhileUnfoldedValues {
    engine::Handle<engine::OnTop> _onTop;
    engine::Handle<engine::Image> _border;
    engine::Color _frame;  ///< Of the border, once the box is a row higher than its slot.
    float _slot = 1;       ///< The height of the folded box.
};

/// Frames a combo box and lifts it over its neighbours, for as long as it is higher than its slot.
class RaisedWhileUnfolded final : public engine::Component, private RaisedWhileUnfoldedValues {
public:
    using Values = RaisedWhileUnfoldedValues;
    explicit RaisedWhileUnfolded(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override { onRectChanged(); }
    void onRectChanged() override {
        const float unfolded = engine::clamp01(rect().height() / _slot - 1);
        _onTop->setEnabled(unfolded > 0);
        _border->setColor(_frame.withAlpha(unfolded));
    }
};

struct LitWhileChosenValues {
    engine::Handle<ComboBoxElementViewTemplate> _view;
    engine::Handle<engine::Text> _name;
    engine::Color _lit;
    engine::Color _unlit;
};

/// Marks the selected row of an open combo box, which in a short list is not the one in the middle.
class LitWhileChosen final : public engine::Component, private LitWhileChosenValues {
public:
    using Values = LitWhileChosenValues;
    explicit LitWhileChosen(Values values) : Values(std::move(values)) {}

private:
    void onFirstFrame() override { _box = object().findInParents<ComboBox>(); }
    void onAfterLayout() override {
        _name->setColor(_box->isOpen() && _view->shows(_box->selectedElement()) ? _lit : _unlit);
    }

    engine::Handle<ComboBox> _box;
};

}  // namespace kav::ui::utils::components
