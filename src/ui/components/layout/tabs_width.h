#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "ui/components/toggles/radio_button.h"

namespace kav::ui::utils {

struct TabsWidthValues {
    engine::Handle<components::ButtonGroup> _group;
    float _room = 0;  ///< Between the titles of tabs that scroll, which do not share their row's width.
};

/// Has a row of tabs share its parent's width, or be as wide as their titles want, and scroll, where that is more.
/// A tab that is chosen comes whole into sight.
class TabsWidth final : public engine::Component, private TabsWidthValues {
public:
    using Values = TabsWidthValues;
    explicit TabsWidth(Values values) : Values(std::move(values)) {}

private:
    void onAfterLayout() override;
    void bringIntoSight(float width);

    std::optional<std::string> _shown;
};

}  // namespace kav::ui::utils
