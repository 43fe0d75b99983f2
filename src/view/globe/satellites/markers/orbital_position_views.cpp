/*
 * Implements the two kinds of marker: a single satellite's icon, and a group icon that opens into
 * a column of satellite icons. Clicks are only passed on as events; the selection changes when
 * setSelected, selectSatellite or unselectSatellite is called. A group makes its column at the
 * first opening and keeps it afterwards. Footprint marks can arrive before that, so they are held
 * in a list of flags from setup on and copied to the icons as these are made.
 */
#include "view/globe/satellites/markers/orbital_position_views.h"

#include <algorithm>
#include <chrono>

#include "core/errors.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "infrastructure/tasks/date_utils.h"
#include "model/satellites/orbital_position.h"
#include "view/globe/satellites/markers/group_view_position_clamper.h"
#include "view/globe/satellites/markers/satellite_group_background_controller.h"
#include "view/globe/satellites/markers/satellite_group_opener.h"
#include "view/globe/satellites/markers/satellite_icon.h"

namespace kav::ui::orbitalPage::satellites {

using namespace engine;
using model::OrbitalPositionPtr;
using model::SatellitePtr;
using Murvane::Engine::Core::utils::SceneObjectUtils;

namespace {

// The launch counts from midnight UTC at the start of its date, so a satellite is no longer in the
// future later on its launch day.
bool isFuture(const SatellitePtr& satellite) {
    using namespace std::chrono;
    try {
        const model::CalendarDate date = satellite->getLaunchDate();
        const sys_seconds launch = sys_days(year(date.year) / date.month / date.day);
        return launch.time_since_epoch().count() > kav::utils::DateUtils::toUnixTime(kav::utils::DateTime::now());
    } catch (const core::FormatError&) {
        // One date that does not read must not cost the fleet its markers.
        return false;
    }
}

SatelliteIcon& createIcon(const Template<SatelliteIcon>& source, SceneObject& parent, const SatellitePtr& satellite) {
    SatelliteIcon& icon = SceneObjectUtils::instanciateUIElement(source, parent);
    icon.setup(satellite->name.value_or(""), satellite->title.value_or(""), isFuture(satellite), 1);
    return icon;
}

}  // namespace

void SingleSatelliteOPView::setup(const OrbitalPositionPtr& orbitalPosition) {
    // The position must hold at least one satellite; only the first gets an icon.
    _satellite = orbitalPosition->Item(0);
    show(orbitalPosition, _satellite->name.value_or(""));
    _icon = createIcon(_iconTemplate, object(), _satellite);
    _icon->iconClicked.add(this, &SingleSatelliteOPView::icon_onIconClicked);
}

void SingleSatelliteOPView::icon_onIconClicked() {
    // The position is announced before the satellite, so listeners hear of the view first.
    orbitalPositionSelectionChanged.raise(*this);
    satelliteClicked.raise(_satellite);
}

void SingleSatelliteOPView::setSelected(bool selected) {
    _icon->setSelected(selected);
}

void SingleSatelliteOPView::changeElementsAlpha(float alpha) {
    _icon->changeIconAlpha(alpha);
}

void SingleSatelliteOPView::setFootprintVisibleDot(const SatellitePtr&, bool active) {
    _icon->setFootprintVisibleDot(active);
}

void MultipleSatellitesOPView::setup(const OrbitalPositionPtr& orbitalPosition, float verticalBorderSize) {
    show(orbitalPosition, orbitalPosition->name());
    // The clamper is optional, and without one the border has no effect.
    if (auto* clamper = object().find<GroupViewPositionClamper>()) clamper->setBorderSize(verticalBorderSize);

    // A single launched satellite is enough for the group not to be shown as still to come.
    const bool allToCome = std::all_of(orbitalPosition->begin(), orbitalPosition->end(), isFuture);
    _groupIcon->setup("group", orbitalPosition->name(), allToCome, orbitalPosition->Count());
    _groupIcon->iconClicked.add(this, [this] { orbitalPositionSelectionChanged.raise(*this); });
    // One flag for each satellite, needed before setFootprintVisibleDot can write to it by index.
    _satelliteHasFootprintVisible.assign(orbitalPosition->items().size(), false);
}

void MultipleSatellitesOPView::setOpenState(bool open) {
    // Selecting another satellite in an open group comes through here too, and must not start the
    // opening again.
    if (open == _open) return;
    _open = open;
    auto& opener = object().get<SatelliteGroupOpener>();
    if (open) {
        if (_satelliteIcons.empty()) {
            createSatelliteIcons();
            // The opener is set up once, after the icons exist, because it is given the whole
            // list.
            opener.setup(_satelliteIcons, *_openBackground, *_groupIcon);
        }
        // Where the column reaches over a neighbour, it takes the taps.
        object().setSiblingIndex(object().parent()->childCount() - 1);
        opener.open();
        _groupIcon->enableHitArea(false);
    } else {
        // The group icon takes clicks again only when the opener calls back, not as soon as
        // closing starts. The lambda holds its own copy of the handle.
        opener.close([groupIcon = _groupIcon] { groupIcon->enableHitArea(true); });
        // The icons are kept for the next opening, so their selection has to be cleared here.
        for (const auto& icon : _satelliteIcons) icon->setSelected(false);
    }
}

void MultipleSatellitesOPView::createSatelliteIcons() {
    for (const SatellitePtr& satellite : *orbitalPosition()) {
        SatelliteIcon& icon = createIcon(_individualSatelliteIconTemplate, _column ? *_column : object(), satellite);
        // The satellite is captured by value, so the handler does not depend on the loop's
        // reference.
        icon.iconClicked.add(this, [this, satellite] { satelliteClicked.raise(satellite); });
        // The icon is not in the list yet, so the list's size is its index: with two icons stored,
        // the third reads flag 2.
        icon.setFootprintVisibleDot(_satelliteHasFootprintVisible[_satelliteIcons.size()]);
        _satelliteIcons.emplace_back(icon);
    }
}

size_t MultipleSatellitesOPView::indexOf(const SatellitePtr& satellite) const {
    const int index = orbitalPosition()->IndexOf(satellite);
    // Without this check, the cast would turn -1 into a huge index.
    if (index < 0) throw core::ArgumentError("The satellite is not at " + orbitalPosition()->name());
    return static_cast<size_t>(index);
}

void MultipleSatellitesOPView::selectSatellite(const SatellitePtr& satellite) {
    // Opening comes first, since before the first opening there are no icons to index.
    setOpenState(true);
    _satelliteIcons[indexOf(satellite)]->setSelected(true);
}

void MultipleSatellitesOPView::changeElementsAlpha(float alpha) {
    _groupIcon->changeGlobalAlpha(alpha);
    _openBackground->changeGlobalAlpha(alpha);
    for (const auto& icon : _satelliteIcons) icon->changeGlobalAlpha(alpha);
}

void MultipleSatellitesOPView::setFootprintVisibleDot(const SatellitePtr& satellite, bool active) {
    // Looked up first, so that an unknown satellite throws before any mark or flag has changed.
    const size_t index = indexOf(satellite);
    if (!_satelliteIcons.empty()) _satelliteIcons[index]->setFootprintVisibleDot(active);
    auto& flags = _satelliteHasFootprintVisible;
    flags[index] = active;
    // The group's mark stays while at least one flag is set: clearing the first of {true, false,
    // true} leaves it on.
    _groupIcon->setFootprintVisibleDot(std::find(flags.begin(), flags.end(), true) != flags.end());
}

}  // namespace kav::ui::orbitalPage::satellites
