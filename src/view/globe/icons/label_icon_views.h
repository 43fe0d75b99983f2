#pragma once

#include "infrastructure/container/description.h"
#include "services/fwd.h"
#include "view/globe/icons/earth_icon_view.h"

namespace engine {
class TapGesture;
}

namespace kav::ui::orbitalPage::icons {

/// A country's name. The user data is its EarthLabelPtr.
class CountryLabelEarthIconView final : public EarthIconView {
public:
    using EarthIconView::EarthIconView;

    void setup(const IconDescriptionPtr& iconDescription) override;

private:
    EarthLabelPtr _label;
};

/// A city's dot and name, which give way to an office or a teleport. The user data is its EarthLabelPtr.
class CityLabelEarthIconView final : public EarthIconView {
public:
    using EarthIconView::EarthIconView;

    void setup(const IconDescriptionPtr& iconDescription) override;

private:
    IconAlphaComputerPtr createIconAlphaComputer(const IconDescription& iconDescription,
                                                 const EarthIconViewFadeParameters& fadeParameters,
                                                 const engine::Vector3& worldPosition) const override;
};

struct FootprintLabelIconViewValues {
    EarthIconViewValues view;
    engine::Handle<engine::TapGesture> _tapGesture;
    engine::Handle<engine::Transform> _hitArea;  ///< Scaled by the text's size in pixels.
};

/// A footprint's title; a tap on it selects the satellite. The user data is the FootprintInfoPtr.
class FootprintLabelIconView final : public EarthIconView {
public:
    using Values = FootprintLabelIconViewValues;
    explicit FootprintLabelIconView(Values values);
    static void describe(tarvo::Description<FootprintLabelIconView>& type);

    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService);
    void setup(const IconDescriptionPtr& iconDescription) override;

private:
    void onCreated() override;
    void tapGesture_onTapped() const;

    engine::Handle<engine::TapGesture> _tapGesture;
    engine::Handle<engine::Transform> _hitArea;
    model::FootprintInfoPtr _footprintInfo;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
};

}  // namespace kav::ui::orbitalPage::icons
