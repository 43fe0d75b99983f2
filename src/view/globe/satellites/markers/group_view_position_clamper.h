#pragma once

#include "engine/scene/component.h"

namespace kav::ui::orbitalPage::satellites {

struct GroupViewPositionClamperValues {
    engine::Handle<engine::RectTransform> _background;  ///< Beneath this object.
    float _verticalBorder = 0;  ///< In pixels; half of it stays clear at the top and at the bottom of the screen.
};

/// Moves its object up or down from its parent's line as far as it takes to keep an opened group on the screen.
class GroupViewPositionClamper final : public engine::Component, private GroupViewPositionClamperValues {
public:
    using Values = GroupViewPositionClamperValues;
    explicit GroupViewPositionClamper(Values values) : Values(std::move(values)) {}

    void setBorderSize(float verticalBorderSize) { _verticalBorder = verticalBorderSize; }

private:
    void onAfterLayout() override;
    /// In the parent's units.
    float shiftOntoScreen() const;

    bool _viewRecentererd = true;
};

}  // namespace kav::ui::orbitalPage::satellites
