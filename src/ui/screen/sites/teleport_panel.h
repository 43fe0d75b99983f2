#pragma once

#include "infrastructure/container/description.h"
#include "model/fwd.h"
#include "ui/screen/sites/site_popup.h"

namespace kav::ui::utils::components {
class Accordion;
class AccordionElement;
}  // namespace kav::ui::utils::components

namespace kav::ui::screen::officePanel {

class TeleportDetailsPanel;
class TeleportFootprintPanel;

// The analytics events of the two sections, in both layouts.
inline constexpr const char* TELEPORT_DETAILS_EVENT = "main_scren_teleport_details_clicked";
inline constexpr const char* TELEPORT_SATELLITES_EVENT = "main_screen_teleport_linkedsatellites_clicked";

struct TeleportPanelValues {
    SitePopupValues popup;
    engine::Handle<ui::utils::components::Accordion> _accordion;  ///< The details, then the linked satellites.
    engine::Handle<TeleportDetailsPanel> _detailsPanel;           ///< In its section.
    engine::Handle<TeleportFootprintPanel> _footprintPanel;
};

/// The large layout's popup for the selected teleport. It keeps its content after the teleport has been deselected.
class TeleportPanel final : public SitePopup, private TeleportPanelValues {
public:
    using Values = TeleportPanelValues;
    explicit TeleportPanel(const Values& values)
        : SitePopup(services::panels::PanelId::TELEPORT, values.popup), Values(values) {}

    static void describe(tarvo::Description<TeleportPanel>& type);
    void setup(std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> attachedPanelsService,
               std::shared_ptr<services::panels::PanelsService> panelsService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

private:
    void onShowing() override;
    void onHiding() override { deselect(); }
    void deselect() const;
    void onSelectedTeleportChanged(const model::TeleportPtr& previousTeleport, const model::TeleportPtr& newTeleport);
    void onSectionChanged(ui::utils::components::AccordionElement& section) const;

    model::TeleportPtr _teleport;
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> _attachedPanelsService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
};

}  // namespace kav::ui::screen::officePanel
