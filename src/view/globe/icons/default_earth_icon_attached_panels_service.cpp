/*
 * Keeps at most one office and one teleport selected, and ties each selection to a camera flight,
 * a marked icon and a line from icon to panel. Both kinds go through the same select step, after
 * which the change event is raised. Opening a panel clears the selections that do not belong to
 * it. After each layout the line is placed anew from the current selection, for which setup must
 * have fetched the canvas transform.
 */
#include "view/globe/icons/default_earth_icon_attached_panels_service.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "infrastructure/logging/logger.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "ui/components/animations/white_line_angle_controller.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/icons/earth_icon_view_manager.h"
#include "view/globe/icons/site_earth_icons.h"

namespace kav::services::earthIconManager {

using namespace engine;
using panels::PanelId;
using ui::orbitalPage::EarthIconViewManager;
using ui::orbitalPage::icons::EarthIconView;
using ui::orbitalPage::icons::OfficeEarthIcon;
using ui::orbitalPage::icons::TeleportEarthIcon;

namespace {

using Service = DefaultEarthIconAttachedPanelsService;

auto& logger = halcyra::logging::LogManager::GetLogger<Service>();

template <class Icon>
Icon* findIconOf(const model::SearchableEntity* site, const EarthIconViewManager& views) {
    if (!site) return nullptr;
    // The site is matched by address, not by content. The static_cast holds because the predicate
    // accepts a view only when dynamic_cast finds an Icon in it.
    return static_cast<Icon*>(views.findIcon([site](EarthIconView& view) {
        const auto* icon = dynamic_cast<Icon*>(&view);
        return icon && icon->site() == site;
    }));
}

bool belongsToTeleport(PanelId panel) {
    return panel == PanelId::TELEPORT || panel == PanelId::MOBILE_TELEPORT_FOOTPRINTS ||
           panel == PanelId::MOBILE_TELEPORT_DETAILS;
}

}  // namespace

template <class Site>
Service::SiteEarthIcon* Service::Selection<Site>::icon() const {
    // The marked icon counts only while it still shows the selected site; otherwise deselecting
    // would unmark an icon that now stands for another one.
    return markedIcon && markedIcon->site() == site.get() ? markedIcon.get() : nullptr;
}

void Service::describe(tarvo::Description<Service>& type) {
    type.injectionMethod(&Service::setup, "panelsService");
}

void Service::setup(panels::PanelsService& panelsService) {
    panelsService.openPanelChanged.add(this, &Service::panelsService_onOpenPanelChanged);
    _canvasTransform = canvasOf(object()).transform();
}

OfficeEarthIcon* Service::findOfficeIcon(const model::OfficePtr& office) const {
    return findIconOf<OfficeEarthIcon>(office.get(), *_earthIconViewManager);
}

TeleportEarthIcon* Service::findTeleportIcon(const model::TeleportPtr& teleport) const {
    return findIconOf<TeleportEarthIcon>(teleport.get(), *_earthIconViewManager);
}

template <class Site>
std::shared_ptr<Site> Service::select(Selection<Site>& selection, const std::shared_ptr<Site>& site,
                                      SiteEarthIcon* icon) {
    // First, so that a site whose coordinate does not read leaves the selection as it was.
    if (site)
        _transitionCameraController->startTransition(site->coordinate().withOffset(_longitudeOffset, _latitudeOffset),
                                                     _zoomLevel);
    // The old icon is unmarked before the exchange, because icon() reads the selection that is
    // about to be replaced.
    if (const SiteEarthIcon* marked = selection.icon()) marked->setSelected(false);
    std::shared_ptr<Site> previous = std::exchange(selection, {site, icon}).site;
    if (icon) icon->setSelected(true);
    // An office that gives way to a teleport, or the reverse, leaves the line to it.
    if (site || (!_office.site && !_teleport.site)) startWhiteLineAnimation(site != nullptr);
    return previous;
}

void Service::selectOffice(model::OfficePtr office) {
    // Choosing the same office again stops here, with no new flight and no event. This also makes
    // deselecting harmless when nothing is selected.
    if (office == _office.site) return;
    logger.Debug("Select Office : {0}", office);
    // The event is raised after select has returned, so listeners find the new selection in place.
    selectedOfficeChanged.raise(select(_office, office, findOfficeIcon(office)), office);
}

void Service::selectTeleport(model::TeleportPtr teleport) {
    if (teleport == _teleport.site) return;
    logger.Debug("Select Teleport : {0}", teleport ? teleport->name : std::nullopt);
    selectedTeleportChanged.raise(select(_teleport, teleport, findTeleportIcon(teleport)), teleport);
}

void Service::deselectAll() {
    // With only an office selected, this call starts the closing of the line, and the next one
    // returns at once.
    selectOffice(nullptr);
    selectTeleport(nullptr);
}

void Service::startWhiteLineAnimation(bool opening) const {
    if (!_whiteLineAngleController) return;
    if (opening)
        _whiteLineAngleController->createOpeningSequence();
    else
        _whiteLineAngleController->createCloseSequence();
}

void Service::panelsService_onOpenPanelChanged(PanelId, PanelId newPanel) {
    // Closing the panels leaves the selection alone; only another panel can replace it.
    if (newPanel == PanelId::NONE) return;
    // Opening the office panel thus keeps the office and clears the teleport, while a teleport
    // panel does the reverse.
    if (newPanel != PanelId::OFFICE) selectOffice(nullptr);
    if (!belongsToTeleport(newPanel)) selectTeleport(nullptr);
}

void Service::onAfterLayout() {
    if (!_whiteLineAngleController || (!_office.site && !_teleport.site)) return;
    const float scale = _canvasTransform->localScale().x;
    const Vector2 panel((_office.site ? _officePanel : _teleportPanel)->position());
    // Dividing by the canvas scale turns positions into canvas units: at a scale of 1.5, an x of
    // 300 becomes 200.
    const Vector2 end = panel / scale;

    const SiteEarthIcon* icon = _office.icon() ? _office.icon() : _teleport.icon();
    // Without an icon the line must not stay where the last site had it.
    if (!icon) return _whiteLineAngleController->placeLine(end, end, 0);
    const LineAnchorProvider& anchor = icon->getLineAnchorProvider();
    // The anchor is asked with the unscaled panel position, and its answer is scaled afterwards,
    // so that both ends of the line are in the same units.
    _whiteLineAngleController->placeLine(anchor.getAnchorPosition(panel) / scale, end, anchor.alpha());
}

}  // namespace kav::services::earthIconManager
