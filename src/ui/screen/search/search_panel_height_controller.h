#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class LayoutElement;
}

namespace kav::ui::screen::searchPanel {

struct SearchPanelHeightControllerValues {
    float _bottomMargin = 0;
    engine::Handle<engine::LayoutElement> _scrollableView;
    float _minHeight = 0;        ///< Of the list.
    float _headersHeight = 130;  ///< All that stands above the list.
};

/// Each time it is enabled, gives the list the height that the nearest PanelsSafeArea leaves it. Where that is too
/// little, it shrinks the whole panel through the nearest UIModuleScaler, into what the on-screen keyboard of its
/// canvas, once open, leaves of the area.
class SearchPanelHeightController final : public engine::Component, private SearchPanelHeightControllerValues {
public:
    using Values = SearchPanelHeightControllerValues;
    explicit SearchPanelHeightController(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override;

    std::optional<float> _defaultModuleScale;
};

}  // namespace kav::ui::screen::searchPanel
