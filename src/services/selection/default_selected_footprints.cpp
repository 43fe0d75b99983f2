/*
 * Keeps the list of selected footprints and the set of those that failed to load, and raises an
 * event once each change is in place. Replacing, failing and clearing go through the same add and
 * remove steps, so listeners hear of the footprints one by one.
 */
#include "services/selection/default_selected_footprints.h"

#include <algorithm>

#include "infrastructure/logging/logger.h"
#include "model/satellites/satellite.h"

namespace kav::services::selectionService {

using model::FootprintInfoPtr;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<DefaultSelectedFootprints>();

void logChange(std::string_view format, const FootprintInfoPtr& footprint) {
    const model::FootprintInfo& info = core::required(footprint, "The footprint");
    logger.Debug(format, info.satellite()->name, info.name);
}

}  // namespace

void DefaultSelectedFootprints::addSelectedFootprint(FootprintInfoPtr footprint) {
    logChange("Add selected footprint : {0} - {1}", footprint);
    // The old failure goes before listeners are told, since they may ask `hasFailed`.
    _failedFootprints.erase(footprint);
    _selectedFootprints.push_back(footprint);
    selectedFootprintAdded.raise(footprint);
}

// Takes a copy, because `deselectAllFootprints` passes an element of the list itself, and the
// footprint must outlive its erased entry to reach the event.
void DefaultSelectedFootprints::removeSelectedFootprint(FootprintInfoPtr footprint) {
    logChange("Remove selected footprint : {0} - {1}", footprint);
    const auto entry = std::find(_selectedFootprints.begin(), _selectedFootprints.end(), footprint);
    if (entry == _selectedFootprints.end()) return;
    _selectedFootprints.erase(entry);
    selectedFootprintRemoved.raise(footprint);
}

void DefaultSelectedFootprints::setSingleFootprintSelection(FootprintInfoPtr footprint) {
    deselectAllFootprints();
    addSelectedFootprint(std::move(footprint));
}

void DefaultSelectedFootprints::failSelectedFootprint(FootprintInfoPtr footprint) {
    if (!isSelected(footprint)) return;
    logChange("Selected footprint could not be loaded : {0} - {1}", footprint);
    removeSelectedFootprint(footprint);
    // Recorded before the failure event, so that its listeners find `hasFailed` true.
    _failedFootprints.insert(footprint);
    selectedFootprintFailed.raise(footprint);
}

// Counts down from the end, never past the current size. With three entries, left starts at 3; if
// a listener removes one more during the first removal, one entry remains and left becomes min(2,
// 1) = 1. A footprint added by a listener does not lengthen the loop.
void DefaultSelectedFootprints::deselectAllFootprints() {
    logger.Debug("Remove all footprints");
    // A listener may remove further footprints.
    for (size_t left = _selectedFootprints.size(); left > 0; left = std::min(left - 1, _selectedFootprints.size()))
        removeSelectedFootprint(_selectedFootprints[left - 1]);
}

bool DefaultSelectedFootprints::isSelected(const FootprintInfoPtr& footprint) const {
    return std::find(_selectedFootprints.begin(), _selectedFootprints.end(), footprint) != _selectedFootprints.end();
}

bool DefaultSelectedFootprints::hasFailed(const FootprintInfoPtr& footprint) const {
    return _failedFootprints.contains(footprint);
}

}  // namespace kav::services::selectionService
