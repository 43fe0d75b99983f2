#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "services/panels/panels_service.h"

namespace engine {
class Image;
}

namespace kav::ui::screen::toolbar {

using services::panels::PanelId;

struct MobileToolbarButtonValues {
    engine::Handle<engine::Image> _image;
    engine::Sprite _inactiveSprite;
    engine::Sprite _activeSprite;
    PanelId _id = PanelId::NONE;
    std::vector<PanelId> compatiblePanelIds;  ///< The left toolbar offers the button while one of these is open.
};

/// Lights a button of the phone's toolbars while its panel is the open one.
class MobileToolbarButton final : public engine::Component, private MobileToolbarButtonValues {
public:
    using Values = MobileToolbarButtonValues;
    explicit MobileToolbarButton(Values values) : Values(std::move(values)) {}

    using Values::compatiblePanelIds;

    PanelId id() const { return _id; }
    void setActive(bool active) const;
    bool isCompatibleWith(PanelId panelId) const;
};

}  // namespace kav::ui::screen::toolbar
