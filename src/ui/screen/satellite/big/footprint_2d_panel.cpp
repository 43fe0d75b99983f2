/*
 * Fills the list of thumbnails and loads the chosen footprint's map into the large view. Enabling
 * the panel starts a routine that shows the loading image, waits, and then calls setElements,
 * which picks the first footprint; clicks on thumbnails go through the same showFootprint. Each
 * change of the large view raises _generation, by which late maps are recognized. Disabling stops
 * the routine and empties the view and the list.
 */
#include "ui/screen/satellite/big/footprint_2d_panel.h"

#include "async/task_executor.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "engine/ui/raw_image.h"
#include "model/satellites/satellite.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/content/asset_accessor.h"
#include "ui/components/animations/rotator.h"

namespace kav::ui::screen::satellitePanel {

using animations::Rotator;
using services::TexturePtr;

namespace {

constexpr float OPENING_SECONDS = 0.5f;

}  // namespace

void Footprint2DPanel::describe(tarvo::Description<Footprint2DPanel>& type) {
    type.autoInject(&Footprint2DPanel::_listController, "_listController");
    type.injectionMethod(&Footprint2DPanel::setup, "analyticsService", "assetAccessor");
}

void Footprint2DPanel::setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                             std::shared_ptr<services::kavResourceAccessor::AssetAccessor> assetAccessor) {
    _analyticsService = std::move(analyticsService);
    _assetAccessor = std::move(assetAccessor);
}

void Footprint2DPanel::setSatellite(const model::SatellitePtr& satellite) {
    // The handler goes into each data object and leads a click on its row back to this panel.
    const auto onClicked = [self = engine::Handle<Footprint2DPanel>(this)](Footprint2DThumbnailData& data) {
        self->onThumbnailClicked(data);
    };
    _footprints.clear();
    for (const auto& footprint : core::required(satellite, "The satellite").footprints)
        _footprints.push_back(std::make_shared<Footprint2DThumbnailData>(footprint, _assetAccessor, onClicked));
    // The list is only marked as old here; a visible panel refills at once, otherwise show or the
    // opening routine does it later.
    _outdated = true;
    if (_visible) refill();
}

void Footprint2DPanel::show() {
    _visible = true;
    // While the panel is opening, fillAfterOpening will fill the list anyway, and a disabled panel
    // is filled when it is next enabled.
    if (_outdated && isActiveAndEnabled() && !_opening) refill();
}

void Footprint2DPanel::refill() {
    startLoading();
    setElements();
}

void Footprint2DPanel::onEnabled() {
    startRoutine(fillAfterOpening());
}

engine::Routine Footprint2DPanel::fillAfterOpening() {
    _opening = true;
    startLoading();
    co_await engine::seconds(OPENING_SECONDS);
    _opening = false;
    setElements();
}

void Footprint2DPanel::onDisabled() {
    // Stopped first, so that a fill still waiting for its delay cannot run after the textures are
    // released.
    stopAllRoutines();
    releaseTextures();
    _visible = false;
}

void Footprint2DPanel::setElements() {
    _outdated = false;
    _listController->setElements(ui::utils::components::toListElements(_footprints));
    // startLoading or releaseTextures has cleared _visibleFootprint on the usual paths here, so
    // the first footprint is loaded afresh.
    if (!_footprints.empty()) return showFootprint(*_footprints.front());

    forgetFootprint();
    setTexture(_noDataImage);
    _title->setText("");
}

void Footprint2DPanel::showFootprint(Footprint2DThumbnailData& thumbnailData) {
    const model::FootprintInfoPtr footprint = thumbnailData.footprintInfo;
    // A click on the map already in view neither logs nor loads again. _visibleFootprint is set
    // only when a load has finished, so a footprint that is still loading or has failed can be
    // asked for again.
    if (footprint == _visibleFootprint) return;
    kav::utils::AnalyticsServiceHelper::logEvent(
        *_analyticsService, "main_screen_satellite_moreinformation_footprint_tab_2dfootprint_clicked",
        footprint->satellite()->name.value_or("") + " " + footprint->name.value_or(""));

    // Has to come before the callbacks are built: they copy _generation, and with the old number
    // they would reject their own map.
    forgetFootprint();
    _title->setText(footprint->title.value_or(""));
    // Only the flags change here; the rows read them at their next layout and move the highlight
    // themselves.
    for (const auto& data : _footprints) data->chosen = data->footprintInfo == footprint;

    const auto onLoaded = [this, footprint, generation = _generation](const TexturePtr& map) {
        if (generation != _generation) return;
        _visibleFootprint = footprint;
        // A footprint without an image yields a null map and shows the no-data image, yet counts
        // as the visible one.
        setTexture(map ? map : _noDataImage);
    };
    // What was shown before must not stay on under this footprint's title.
    const auto onFailed = [this, generation = _generation](const auto&) {
        if (generation == _generation) setTexture(_noDataImage);
    };
    halcyra::async::TaskExecutor::startFor(*this, thumbnailData.getFullImageTexture(), onLoaded, onFailed);
}

void Footprint2DPanel::releaseTextures() {
    forgetFootprint();
    setTexture(_noDataImage);
    _title->setText("");
    // Without injection the list has never had a row.
    if (_assetAccessor) _listController->setElements({});
}

// Rotates the loading image until setTexture puts something else in its place.
void Footprint2DPanel::startLoading() {
    forgetFootprint();
    display(_loadingImage);
    _largeView->object().get<Rotator>().setEnabled(true);
}

void Footprint2DPanel::stopLoading() {
    _largeView->object().get<Rotator>().setEnabled(false);
    // Switching the rotator off leaves the view at whatever angle it had reached, so a map would
    // stand askew without this reset.
    _largeView->transform().setLocalRotation(engine::angleAxis(0, engine::FORWARD));
}

void Footprint2DPanel::setTexture(const TexturePtr& tx) {
    stopLoading();
    display(tx);
    _largeView->setColor(engine::WHITE);
}

// Raising the number makes any load still under way stale, so its result is ignored when it
// arrives.
void Footprint2DPanel::forgetFootprint() {
    _visibleFootprint = nullptr;
    ++_generation;
}

void Footprint2DPanel::display(const TexturePtr& texture) const {
    _largeView->setTexture(texture);
    // The note follows the picture by comparing pointers, so it goes off for the loading image as
    // well as for a map.
    if (_noDataNote) _noDataNote->setActive(texture == _noDataImage);
}

}  // namespace kav::ui::screen::satellitePanel
