#pragma once

#include "recipes/mobile/measures.h"
#include "services/panels/panels_service.h"

/// How wide each panel is in the two layouts, in the units of their canvases. The services' `PANELS` says the rest of
/// what a panel is; these are measures of the screens, which the services below the layouts know nothing of.
namespace kav::recipes {

using services::panels::PanelId;

struct PanelWidths {
    services::panels::PanelId id;
    /// On the large screen's toolbar; 0 for a panel that is not on it.
    float large = 0;
    /// On the phone, both ways up; 0 for one whose recipe sizes it to the screen or that the phone does not show.
    mobile::PanelWidth phone{0, 0};
};

namespace panelWidths {

// A checklist is used while watching the globe, and so is a text: upright, each leaves the globe room beside it. A page
// is read without it.
inline constexpr mobile::PanelWidth CHECKLIST{290, 188};
inline constexpr mobile::PanelWidth TEXT{290, 200};
inline constexpr mobile::PanelWidth PAGE{400, mobile::FULL_WIDTH};
/// Upright, what a tool finds or draws on the globe shows beside it.
inline constexpr float UPRIGHT_TOOL = 240;

}  // namespace panelWidths

/// One row per panel, in the order of `PanelId`.
inline constexpr std::array<PanelWidths, services::panels::PANEL_COUNT> PANEL_WIDTHS{{
    {.id = PanelId::NONE},
    {.id = PanelId::FOOTPRINTS, .large = 340, .phone = panelWidths::CHECKLIST},
    {.id = PanelId::FILTERS, .large = 300, .phone = {290, panelWidths::UPRIGHT_TOOL}},
    {.id = PanelId::SATELLITE},
    // The phone's takes all the screen that the toolbar leaves.
    {.id = PanelId::ABOUT_US, .large = 420},
    {.id = PanelId::OFFICE, .phone = panelWidths::TEXT},
    {.id = PanelId::TELEPORT},
    {.id = PanelId::SEARCH, .large = 372, .phone = {320, panelWidths::UPRIGHT_TOOL}},
    {.id = PanelId::LINK, .large = 304, .phone = {320, panelWidths::UPRIGHT_TOOL}},
    {.id = PanelId::MOBILE_SATELLITE_FOOTPRINTS, .phone = panelWidths::CHECKLIST},
    {.id = PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D, .phone = panelWidths::PAGE},
    {.id = PanelId::MOBILE_SATELLITE_DETAILS, .phone = panelWidths::PAGE},
    {.id = PanelId::MOBILE_TELEPORT_FOOTPRINTS, .phone = panelWidths::CHECKLIST},
    {.id = PanelId::MOBILE_TELEPORT_DETAILS, .phone = panelWidths::TEXT},
}};
static_assert(services::panels::hasEveryPanelInOrder(PANEL_WIDTHS), "One row per PanelId, in its order");

constexpr const PanelWidths& widthsOf(services::panels::PanelId panelId) {
    return PANEL_WIDTHS.at(static_cast<std::size_t>(panelId));
}

}  // namespace kav::recipes
