#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace kav::ui::screen::satellitePanel {

struct SectionsKeepToTheAreaValues {
    float _heightBesideSections = 0;  ///< What the panel takes besides its open section.
    float _sectionHeight = 0;         ///< The open section's height where there is room.
    float _leastSectionHeight = 0;    ///< It never gives way beyond this.
    std::function<void(float height)> _giveSections;
};

/// On a satellite's panel, under a proxy that hangs from the panels' area's top left corner: lets the open section give
/// way, down to a few rows, where the area is too short for the whole of it, so that the panel keeps to the area at its
/// full size and the section scrolls.
class SectionsKeepToTheArea final : public engine::Component, private SectionsKeepToTheAreaValues {
public:
    using Values = SectionsKeepToTheAreaValues;
    explicit SectionsKeepToTheArea(Values values) : Values(std::move(values)) {}

private:
    void onAfterLayout() override;

    float _given = -1;
};

}  // namespace kav::ui::screen::satellitePanel
