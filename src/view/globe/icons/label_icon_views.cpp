/*
 * Fills icon views from the record that each description carries as user data, on top of what the
 * base view sets up. A city's label decides the side of its text and also feeds the icon's alpha.
 * A footprint's view takes taps as well: its handler joins the injected selection service with the
 * footprint from the latest setup, so both must be in place before a tap arrives.
 */
#include "view/globe/icons/label_icon_views.h"

#include "engine/scene/transform.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "model/satellites/footprint_info.h"
#include "services/selection/selection_service.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"
#include "view/globe/labels/earth_label.h"

namespace kav::ui::orbitalPage::icons {

using namespace engine;
using services::selectionService::SelectionService;
using view::orbitalPage::earth::EarthLabel;

void CountryLabelEarthIconView::setup(const IconDescriptionPtr& iconDescription) {
    EarthIconView::setup(iconDescription);
    _label = userDataOf<EarthLabelPtr>(*iconDescription);
}

void CityLabelEarthIconView::setup(const IconDescriptionPtr& iconDescription) {
    EarthIconView::setup(iconDescription);
    // TEXT_ON_LEFT passes true; NORMAL passes false.
    placeText(userDataOf<EarthLabelPtr>(*iconDescription)->displayMode == EarthLabel::DisplayMode::TEXT_ON_LEFT);
}

IconAlphaComputerPtr CityLabelEarthIconView::createIconAlphaComputer(const IconDescription& iconDescription,
                                                                     const EarthIconViewFadeParameters& fadeParameters,
                                                                     const Vector3& worldPosition) const {
    // The second computer gets the shared label, not a copy of its mask flags, because those flags
    // can change after the icon is set up.
    return std::make_unique<ComposedIconAlphaComputer>(
        EarthIconView::createIconAlphaComputer(iconDescription, fadeParameters, worldPosition),
        std::make_unique<NearOfficeOrTeleportVisibleIconAlphaComputer>(userDataOf<EarthLabelPtr>(iconDescription)));
}

FootprintLabelIconView::FootprintLabelIconView(Values values)
    : EarthIconView(std::move(values.view)),
      _tapGesture(std::move(values._tapGesture)),
      _hitArea(std::move(values._hitArea)) {}

void FootprintLabelIconView::describe(tarvo::Description<FootprintLabelIconView>& type) {
    using Injection = void (FootprintLabelIconView::*)(std::shared_ptr<SelectionService>);
    // The cast picks one of the two overloads of setup; the bare name would be ambiguous here.
    type.injectionMethod(static_cast<Injection>(&FootprintLabelIconView::setup), "selectionService");
}

void FootprintLabelIconView::onCreated() {
    EarthIconView::onCreated();
    // Subscribed here and not in setup, so that setting up the view for another footprint adds no
    // second handler.
    _tapGesture->tapped.add(this, &FootprintLabelIconView::tapGesture_onTapped);
}

void FootprintLabelIconView::setup(std::shared_ptr<SelectionService> selectionService) {
    _selectionService = std::move(selectionService);
}

void FootprintLabelIconView::setup(const IconDescriptionPtr& iconDescription) {
    EarthIconView::setup(iconDescription);
    _footprintInfo = userDataOf<model::FootprintInfoPtr>(*iconDescription);
    // Measured after the base setup, so the bounds are those the text has by then. A text of 80 by
    // 20 gives a scale of (80, 20, 1).
    _hitArea->setLocalScale({Vector2(text().textMesh().bounds().size()), 1});
}

void FootprintLabelIconView::tapGesture_onTapped() const {
    _selectionService->selectSatellite(_footprintInfo->satellite());
}

}  // namespace kav::ui::orbitalPage::icons
