#pragma once

#include <optional>
#include <vector>

#include "core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "view/globe/icons/line_anchor_provider.h"

namespace engine {
class SpriteRenderer;
class TapGesture;
}  // namespace engine

namespace kav::ui::orbitalPage::icons {

struct EarthIconSelectionControllerValues {
    std::vector<engine::Handle<engine::Transform>> _containedElements;  ///< What the halo surrounds.
    /// Beside the halo, on a HitArea one unit square.
    engine::Handle<engine::TapGesture> _tapGesture;
    engine::Handle<engine::SpriteRenderer> _background;  ///< The halo.
    float _margin = 0;                                   ///< In world units.
};

/// The halo and the tap area of a site's icon. Both are fitted round the icon in the first frame in which it shows.
class EarthIconSelectionController final : public engine::Component,
                                           public services::earthIconManager::LineAnchorProvider,
                                           private EarthIconSelectionControllerValues {
public:
    using Values = EarthIconSelectionControllerValues;
    explicit EarthIconSelectionController(Values values) : Values(std::move(values)) {}

    core::Event<> clicked;

    void invalidateLayout();
    /// Unselected at once, without the halo's shrinking.
    void reset();
    /// A selected icon takes no taps.
    void setSelected(bool selected);

    void changeElementsAlpha(float alpha);
    float selectionAlpha() const { return _selectionAlpha; }
    void setSelectionAlpha(float alpha);

    engine::Vector2 getAnchorPosition(engine::Vector2 endPosition) const override;
    /// In the world: on the halo's right side, or towards its top or bottom for an end above or below it.
    engine::Vector2 getScaledAnchorPosition(engine::Vector2 endPosition) const;
    float alpha() const override;

private:
    void onCreated() override;
    void onFrame() override;
    void doLayout();
    void setSelectedDelayed(bool selected);
    void changeAlpha() const;
    void enableHitArea(bool enable) const;

    bool _layoutNeeded = false;
    float _iconAlpha = 0;
    float _selectionAlpha = 0;
    engine::Vector3 _backgroundScale{0};
    std::optional<bool> _setSelectedNeeded;
    engine::Tween _haloTween;
};

}  // namespace kav::ui::orbitalPage::icons
