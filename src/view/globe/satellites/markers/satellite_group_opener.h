#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace kav::ui::orbitalPage::satellites {

class SatelliteGroupBackgroundController;
class SatelliteIcon;

struct SatelliteGroupOpenerValues {
    float _duration = 0;  ///< In seconds.
    float _height = 0;    ///< From one icon to the next.
    float _margin = 0;    ///< Of the background, above and below the icons.
};

/// Spreads a group's icons into a column, the first lowest, while the group's own icon fades; and gathers them again.
/// On an inactive object either is done at once.
class SatelliteGroupOpener : public engine::Component, private SatelliteGroupOpenerValues {
public:
    using Values = SatelliteGroupOpenerValues;
    explicit SatelliteGroupOpener(const Values& values) : Values(values) {}

    /// Hides the icons.
    void setup(std::vector<engine::Handle<SatelliteIcon>> satelliteIcons,
               SatelliteGroupBackgroundController& openBackground, SatelliteIcon& groupIcon);
    void open();
    /// `onClosed` is dropped when the group opens again first.
    void close(std::function<void()> onClosed);

private:
    virtual void setBackgroundHeight(engine::SceneObject& background, float height) const = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void animateTowards(float end);
    void step();
    void showRatio() const;

    std::vector<engine::Handle<SatelliteIcon>> _satellites;
    // 0 is closed and 1 open.
    float _start = 0;
    float _end = 0;
    float _ratio = 0;
    float _remainingDuration = 0;
    engine::Handle<SatelliteGroupBackgroundController> _background;
    std::function<void()> _finishAction;
    engine::Handle<SatelliteIcon> _groupIcon;
};

/// Scales a background that is one unit high.
class WorldSatelliteGroupOpener final : public SatelliteGroupOpener {
public:
    using SatelliteGroupOpener::SatelliteGroupOpener;

private:
    void setBackgroundHeight(engine::SceneObject& background, float height) const override;
};

/// Sizes the background's rectangle.
class FlatSatelliteGroupOpener final : public SatelliteGroupOpener {
public:
    using SatelliteGroupOpener::SatelliteGroupOpener;

private:
    void setBackgroundHeight(engine::SceneObject& background, float height) const override;
};

}  // namespace kav::ui::orbitalPage::satellites
