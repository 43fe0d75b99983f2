#pragma once

// Not used by the application; kept for arranging the satellite markers by hand while debugging.

#include "engine/scene/component.h"

namespace engine {
class LayoutGroup;
class Slider;
class Text;
}  // namespace engine

namespace kav::ui::orbitalPage::satellites {

struct LayoutDisablerValues {
    engine::Handle<engine::LayoutGroup> _layout;
};

/// Lets a layout group arrange its children once, and then removes it and itself.
class LayoutDisabler final : public engine::Component, private LayoutDisablerValues {
public:
    using Values = LayoutDisablerValues;
    explicit LayoutDisabler(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override;
    engine::Routine removeLayout();
};

struct SatelliteDistanceDisplayValues {
    engine::Handle<engine::Slider> _slider;
    engine::Handle<engine::Text> _text;
};

/// A debugging label for a slider that stands for the radius of the markers' arc.
class SatelliteDistanceDisplay final : public engine::Component, private SatelliteDistanceDisplayValues {
public:
    using Values = SatelliteDistanceDisplayValues;
    explicit SatelliteDistanceDisplay(Values values) : Values(std::move(values)) {}

private:
    void onFirstFrame() override;
    void show(float distance) const;
};

}  // namespace kav::ui::orbitalPage::satellites
