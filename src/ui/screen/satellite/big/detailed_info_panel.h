#pragma once

#include "model/satellites/satellite.h"
#include "ui/screen/satellite/big/channels_panel.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace kav::ui::screen::satellitePanel {

struct DetailedInfoPanelValues {
    engine::Handle<engine::Text> _orbitalPostionText;
    engine::Handle<engine::Text> _coverageText;
    engine::Handle<engine::Text> _descriptionText;
    engine::Handle<engine::Text> _launchDateText;
    engine::Handle<engine::Text> _designLifeText;
    engine::Handle<engine::Text> _polarisationText;
    engine::Handle<engine::Text> _launchVehicleText;
    engine::Handle<engine::Text> _manufacturerText;
    engine::Handle<engine::Text> _transpondersText;
    engine::Handle<ChannelsPanel> _channelsPanel;
    engine::Handle<engine::ScrollView> _scrollView;  ///< Optional; goes back to its top for each satellite.
};

/// All that is known of a satellite, with the logos of its channels.
class DetailedInfoPanel final : public engine::Component, private DetailedInfoPanelValues {
public:
    using Values = DetailedInfoPanelValues;
    explicit DetailedInfoPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<DetailedInfoPanel>& type);

    void setSatellite(const model::SatellitePtr& satellite);
    /// Logos are loaded between `show` and `hide`.
    void show() { _channelsPanel->show(); }
    void hide() { _channelsPanel->hide(); }

    /// "05 March 2019"
    static std::string formatTimestamp(model::CalendarDate timestamp);
    /// "Ku-band: 24, Ka-band: 8 (HTS: 40 beams)"
    static std::string GenerateTransponderText(const model::Satellite& satellite);
};

}  // namespace kav::ui::screen::satellitePanel
