#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}
namespace kav::view::utils {
class ShadowedTextMesh;
}

namespace kav::ui::orbitalPage::satellites {

struct SatelliteTextPanelControllerValues {
    engine::Handle<view::utils::ShadowedTextMesh> _textMesh;  ///< Anchored by its right end.
    engine::Handle<engine::SpriteRenderer> _leftBar;
    engine::Handle<engine::SpriteRenderer> _rightBar;
    float _maxWidth = 0;
    bool _centered = false;  ///< The panel moves sideways, until the title's middle is where its right end was.
};

/// A marker's title between two bars. On a 3D marker it fades as the marker moves away from the camera.
class SatelliteTextPanelController final : public engine::Component, private SatelliteTextPanelControllerValues {
public:
    static constexpr float MIN_DEPTH_FADE = 2.5f;
    static constexpr float MAX_DEPTH_FADE = 3.0f;

    using Values = SatelliteTextPanelControllerValues;
    explicit SatelliteTextPanelController(Values values) : Values(std::move(values)) {}

    const std::string& text() const;
    /// Meant to be called once. An inactive panel is laid out when it first shows.
    void setText(std::string text);
    void changeAlpha(float alpha);
    /// Shrinks the title to the width allowed, and puts the left bar before it.
    void updateLayout();

private:
    void onFirstFrame() override;
    void onAfterLayout() override;
    /// Returns the title's width in the world.
    float fitText();

    engine::Handle<engine::Transform> _worldPlacer;
    float _alpha = 1;
    bool _layoutNeeded = false;
};

}  // namespace kav::ui::orbitalPage::satellites
