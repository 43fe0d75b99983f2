#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kav::ui::screen::mobileLeftPanels {

struct LeftPanelTitleControllerValues {
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _rightBorder;
    engine::Handle<engine::Image> _icon;
    engine::Sprite _satelliteIcon;
    engine::Sprite _teleportIcon;
    engine::Sprite _officeIcon;
};

/// The bar over the phone's left panels, with the name and the icon of what is selected.
class LeftPanelTitleController final : public engine::Component, private LeftPanelTitleControllerValues {
public:
    using Values = LeftPanelTitleControllerValues;
    explicit LeftPanelTitleController(Values values) : Values(std::move(values)) {}

    void setTitle(std::string text) const;
    void setIconSatellite() const;
    void setIconTeleport() const;
    void setIconOffice() const;

    static constexpr float scale() { return 1; }
    float scaledHeight() const;
    /// Returns the width that the bar and its border take.
    float setSize(float panelWidth, bool hasPanel) const;
    void setLeftOffset(float width) const;
};

}  // namespace kav::ui::screen::mobileLeftPanels
