#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "infrastructure/container/description.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/fwd.h"
#include "ui/components/lists/list_element_template.h"
#include "ui/screen/satellite/small/footprint_load_failure.h"

namespace kav::ui::utils::components {
class Checkbox;
}

/// The rows of the search panel's list.
namespace kav::ui::screen::searchPanel {

using services::analytics::AnalyticsService;
using services::earthIconManager::EarthIconAttachedPanelsService;
using services::search::SearchService;
using services::selectionService::SelectionService;
using services::staticMarkers::StaticMarkersService;
using ui::utils::components::RowOf;

/// The header of a group of results.
struct GroupElement {
    std::string name;
    bool isFirstGroup = false;
};

/// The entities in their order, with a GroupElement wherever the group changes.
ui::utils::components::ListElements groupedRows(const std::vector<model::SearchableEntityPtr>& entities);

/// Sends a row's events, whose names tell whether the last search was for a place.
struct ResultAnalytics {
    /// `kind` is "satellite", "office" and so on.
    void logClick(const std::string& kind, const model::OptionalText& name) const;
    void logCheck(const std::string& kind, bool checked, const model::OptionalText& name) const;

    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<SearchService> _searchService;
};

/// A tap selects the satellite.
class SatelliteListElementTemplate final : public RowOf<model::Satellite>, public engine::PointerClickHandler {
public:
    explicit SatelliteListElementTemplate(engine::Handle<engine::Text> text) : _text(std::move(text)) {}

    static void describe(tarvo::Description<SatelliteListElementTemplate>& type);
    void setup(std::shared_ptr<SelectionService> selectionService, std::shared_ptr<AnalyticsService> analyticsService,
               std::shared_ptr<SearchService> searchService);

    void onPointerClick(const engine::PointerEvent&) override;

private:
    void show(int, const model::SatellitePtr& satellite) override;

    engine::Handle<engine::Text> _text;
    std::shared_ptr<SelectionService> _selectionService;
    ResultAnalytics _analytics;
    model::SatellitePtr _satellite;
};

/// A tap puts the offices, or the teleports, on the globe and selects this one.
template <class Site>
class SiteListElementTemplate final : public RowOf<Site>, public engine::PointerClickHandler {
public:
    explicit SiteListElementTemplate(engine::Handle<engine::Text> text) : _text(std::move(text)) {}

    static void describe(tarvo::Description<SiteListElementTemplate>& type);
    void setup(std::shared_ptr<StaticMarkersService> staticMarkersService,
               std::shared_ptr<EarthIconAttachedPanelsService> earthIconAttachedPanelsService,
               std::shared_ptr<AnalyticsService> analyticsService, std::shared_ptr<SearchService> searchService);

    void onPointerClick(const engine::PointerEvent&) override;

private:
    void show(int, const std::shared_ptr<Site>& site) override;

    engine::Handle<engine::Text> _text;
    std::shared_ptr<StaticMarkersService> _staticMarkersService;
    std::shared_ptr<EarthIconAttachedPanelsService> _earthIconAttachedPanelsService;
    ResultAnalytics _analytics;
    std::shared_ptr<Site> _site;
};

using OfficeListElementTemplate = SiteListElementTemplate<model::Office>;
using TeleportListElementTemplate = SiteListElementTemplate<model::Teleport>;
template <>
void OfficeListElementTemplate::onPointerClick(const engine::PointerEvent&);
template <>
void TeleportListElementTemplate::onPointerClick(const engine::PointerEvent&);

/// Its check box adds the footprint to the selected ones, or takes it out. The state is read when the row is filled.
class FootprintListElementTemplate final : public RowOf<model::FootprintInfo> {
public:
    FootprintListElementTemplate(satellitePanel::smallPanel::FootprintRowTitle title,
                                 engine::Handle<ui::utils::components::Checkbox> checkbox)
        : _title(std::move(title)), _checkbox(std::move(checkbox)) {}

    static void describe(tarvo::Description<FootprintListElementTemplate>& type);
    void setup(std::shared_ptr<SelectionService> selectionService, std::shared_ptr<AnalyticsService> analyticsService,
               std::shared_ptr<SearchService> searchService);
    /// Fills the row, which sends no event and changes no selection.
    void setup(model::FootprintInfoPtr footprintInfo, bool isDisplayed);

    void onReleased() override;

private:
    void show(int, const model::FootprintInfoPtr& footprintInfo) override;
    void checkbox_onValueChanged(bool checked);

    satellitePanel::smallPanel::FootprintRowTitle _title;
    engine::Handle<ui::utils::components::Checkbox> _checkbox;
    std::shared_ptr<SelectionService> _selectionService;
    ResultAnalytics _analytics;
    model::FootprintInfoPtr _footprintInfo;
};

class GroupTitleTemplate final : public RowOf<GroupElement> {
public:
    GroupTitleTemplate(engine::Handle<engine::Text> text, engine::Handle<engine::SceneObject> separator)
        : _text(std::move(text)), _separator(std::move(separator)) {}

private:
    void show(int, const std::shared_ptr<GroupElement>& group) override;

    engine::Handle<engine::Text> _text;
    engine::Handle<engine::SceneObject> _separator;
};

}  // namespace kav::ui::screen::searchPanel
