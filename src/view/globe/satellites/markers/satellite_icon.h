#pragma once

#include "core/event.h"
#include "engine/render/sprite.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace kav::ui::orbitalPage::satellites {

class HitArea;
class SatelliteTextPanelController;

struct SatelliteIconValues {
    engine::Handle<SatelliteTextPanelController> _label;
    engine::Handle<engine::SpriteRenderer> _unselectedIcon;
    engine::Handle<engine::SpriteRenderer> _selectedIcon;
    engine::Handle<engine::SpriteRenderer> _titleBarLeft;
    engine::Handle<engine::SpriteRenderer> _titleBarRight;
    engine::Handle<HitArea> _hitArea;
    engine::Sprite _actualSatellite;
    engine::Sprite _highlightedSprite;
    engine::Sprite _futureSatellite;
    // Only a group's icon has the badge.
    engine::Handle<engine::SpriteRenderer> _satelliteCountImage;
    engine::Handle<engine::TextMesh> _satelliteCountLabel;
    engine::Handle<engine::SpriteRenderer> _footprintVisibleIcon;
};

/// The clickable picture of a satellite, or of a whole group. Its object is inactive while nothing of it shows.
class SatelliteIcon final : public engine::Component, public engine::PointerClickHandler, private SatelliteIconValues {
public:
    using Values = SatelliteIconValues;
    explicit SatelliteIcon(Values values) : Values(std::move(values)) {}

    core::Event<SatelliteIcon&> iconClicked;

    /// `name` is for the object.
    void setup(std::string name, std::string_view title, bool isFutureSatellite, int satelliteCount);

    // The two alphas multiply.
    void changeIconAlpha(float alpha) { changeAlpha(_iconAlpha, alpha); }
    void changeGlobalAlpha(float alpha) { changeAlpha(_globalAlpha, alpha); }
    void updateAlpha() const;

    void setSelected(bool selected) const;
    void setFootprintVisibleDot(bool active) const;
    void enableHitArea(bool enable) const;
    void Highlight() const;
    void Unhighlight() const;

    void onPointerClick(const engine::PointerEvent&) override { iconClicked.raise(*this); }

private:
    void changeAlpha(float& factor, float value);

    bool _isFutureSatellite = false;
    float _globalAlpha = 1;
    float _iconAlpha = 1;
};

}  // namespace kav::ui::orbitalPage::satellites
