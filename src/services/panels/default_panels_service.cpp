/*
 * Keeps the one open panel and announces each change of it. Closing is opening `NONE`, so every
 * change passes through `openPanel`.
 */
#include "services/panels/default_panels_service.h"

#include <utility>

#include "core/text.h"
#include "infrastructure/logging/logger.h"

namespace kav::services::panels {

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<DefaultPanelsService>();

// Lower-cases the name and drops its underscores: `ABOUT_US` gives
// "main_screen_iconbar_clicked_aboutus_icon".
std::string openingEvent(PanelId id) {
    return "main_screen_iconbar_clicked_" + core::replaceAll(core::toLower(toString(id)), "_", "") + "_icon";
}

}  // namespace

void DefaultPanelsService::describe(tarvo::Description<DefaultPanelsService>& type) {
    type.constructor<analytics::AnalyticsService>("analyticsService");
}

void DefaultPanelsService::openPanel(PanelId panelId) {
    if (panelId == _openPanel) return;

    if (traitsOf(panelId).countedOnOpening) _analyticsService->logEvent(openingEvent(panelId), std::nullopt);
    logger.Debug("Set open panel : {0}", panelId);
    // The exchange stores the new panel and yields the previous one, so `visiblePanel()` already
    // gives the new one to listeners.
    openPanelChanged.raise(std::exchange(_openPanel, panelId), panelId);
}

void DefaultPanelsService::closePanel(PanelId panelId) {
    if (panelId == _openPanel) closeAll();
}

}  // namespace kav::services::panels
