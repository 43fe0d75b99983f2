/*
 * Declares the popup that joins the shared opening and closing of SitePopup with an office's
 * content panel. Selection changes enter through the private handler, which setup subscribes, so
 * setup must run before the popup can react.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "ui/screen/sites/office_content_panel.h"
#include "ui/screen/sites/site_popup.h"

namespace kav::ui::screen::officePanel {

struct OfficePanelValues {
    SitePopupValues popup;
    engine::Handle<OfficeContentPanel> _contentPanel;
};

/// The large layout's popup for the selected office.
class OfficePanel final : public SitePopup {
public:
    using Values = OfficePanelValues;
    // Each part of the values is moved out once: the popup part into the base class, the content
    // panel into this one.
    explicit OfficePanel(Values values)
        : SitePopup(services::panels::PanelId::OFFICE, std::move(values.popup)),
          _contentPanel(std::move(values._contentPanel)) {}

    static void describe(tarvo::Description<OfficePanel>& type);
    void setup(std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> attachedPanelsService,
               std::shared_ptr<services::panels::PanelsService> panelsService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

private:
    void onSelectedOfficeChanged(const model::OfficePtr& previousOffice, const model::OfficePtr& newOffice);

    engine::Handle<OfficeContentPanel> _contentPanel;
    // Kept after setup because the close button's handler uses it at each click.
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> _attachedPanelsService;
};

}  // namespace kav::ui::screen::officePanel
