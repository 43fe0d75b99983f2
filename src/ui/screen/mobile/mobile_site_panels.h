/*
 * Declares sub-panels that each wrap a content panel and keep it in step with the selected site.
 * The office panel stands alone, while the two teleport panels share a base that subscribes,
 * remembers the teleport and logs openings. A subclass supplies its panel id, its event name and a
 * fill method that puts a teleport into its own content panel.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "model/fwd.h"
#include "services/fwd.h"
#include "ui/screen/mobile/mobile_satellite_sub_panel.h"

/// The phone's panels for the selected office and teleport. They follow the selection, open or not, and keep their
/// content when it ends.
namespace kav::ui::screen::officePanel {

class OfficeContentPanel;
class TeleportDetailsPanel;
class TeleportFootprintPanel;

class MobileOfficePanel final : public satellitePanel::MobileSatelliteSubPanel {
public:
    explicit MobileOfficePanel(engine::Handle<OfficeContentPanel> contentPanel)
        : MobileSatelliteSubPanel(PanelId::OFFICE), _contentPanel(std::move(contentPanel)) {}

    static void describe(tarvo::Description<MobileOfficePanel>& type);
    void setup(services::earthIconManager::EarthIconAttachedPanelsService& attachedPanelsService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

private:
    // Nothing to do here, as the content was already set when the office was selected.
    void onOpening() override {}

    engine::Handle<OfficeContentPanel> _contentPanel;
};

/// Reports each opening, with the teleport's name.
class MobileTeleportPanel : public satellitePanel::MobileSatelliteSubPanel {
public:
    static void describe(tarvo::Description<MobileTeleportPanel>& type);
    void setup(services::earthIconManager::EarthIconAttachedPanelsService& attachedPanelsService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    // Null ends the selection without emptying the content. The next opening is then logged
    // without a name.
    void setTeleport(model::TeleportPtr teleport);

protected:
    // Keeps the pointer and not a copy of the text, so the event name must outlive the panel, as a
    // string literal does.
    MobileTeleportPanel(PanelId panelId, const char* openingEvent)
        : MobileSatelliteSubPanel(panelId), _openingEvent(openingEvent) {}

private:
    // Puts the teleport into the subclass's content panel. It gets a reference because setTeleport
    // has already ruled out null.
    virtual void fill(const model::Teleport& teleport) = 0;
    void onOpening() override;

    const char* _openingEvent;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    // Null while no teleport is selected, even if the content still shows the last one.
    model::TeleportPtr _teleport;
};

// Fills its content through setTeleport of the wrapped panel, and logs openings under the details
// event.
class MobileTeleportDetailsPanel final : public MobileTeleportPanel {
public:
    explicit MobileTeleportDetailsPanel(engine::Handle<TeleportDetailsPanel> contentPanel);

private:
    void fill(const model::Teleport& teleport) override;

    engine::Handle<TeleportDetailsPanel> _contentPanel;
};

// Lists the teleport's footprints. It has its own describe because its content panel must be
// injected along with it.
class MobileTeleportFootprintsPanel final : public MobileTeleportPanel {
public:
    explicit MobileTeleportFootprintsPanel(engine::Handle<TeleportFootprintPanel> contentPanel);

    static void describe(tarvo::Description<MobileTeleportFootprintsPanel>& type);

private:
    void fill(const model::Teleport& teleport) override;

    engine::Handle<TeleportFootprintPanel> _contentPanel;
};

}  // namespace kav::ui::screen::officePanel
