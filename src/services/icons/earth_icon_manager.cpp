/*
 * Keeps icons grouped by type and tells listeners of those whose type is visible. Each change
 * reaches the registry or the visibility flag first and the listeners second, so a listener that
 * calls back finds the new state.
 */
#include "services/icons/earth_icon_manager.h"

#include <algorithm>

namespace kav::services::earthIconManager {

void EarthIconManager::addIcon(std::string id, model::Coordinate position, EarthIconType type,
                               model::OptionalText label, std::any userData, float scale) {
    const auto icon = std::make_shared<IconDescription>(
        IconDescription{std::move(id), position, type, std::move(label), std::move(userData), scale});
    _iconsByType.Add(type, icon);
    if (isVisible(type)) iconAdded.raise(icon);
}

void EarthIconManager::removeIcon(const std::string& id, EarthIconType type) {
    const auto& icons = _iconsByType[type];
    const auto entry = std::find_if(icons.begin(), icons.end(), [&](const auto& icon) { return icon->id == id; });
    if (entry == icons.end()) return;

    // Sharing ownership also keeps the icon alive until the listeners have run, when the registry
    // may have held the last other reference.
    const IconDescriptionPtr icon = *entry;  // NOLINT(performance-unnecessary-copy-initialization): the entry goes
    _iconsByType.Remove(type, icon);
    if (isVisible(type)) iconRemoved.raise(icon);
}

void EarthIconManager::setTypeVisibility(EarthIconType type, bool visible) {
    // Set before the loop, so that an icon which a listener adds meanwhile is announced or kept
    // silent by the new flag.
    _iconTypesVisibility.set(static_cast<size_t>(type), visible);
    // Over a copy, since a listener may add and remove icons.
    for (const IconDescriptionPtr& icon : std::vector(_iconsByType[type]))
        (visible ? iconAdded : iconRemoved).raise(icon);
}

std::vector<IconDescriptionPtr> EarthIconManager::visibleIcons() const {
    std::vector<IconDescriptionPtr> visible;
    // The result is grouped by type, not in the order in which icons of different types were
    // added.
    for (const auto& [type, icons] : _iconsByType)
        if (isVisible(type)) visible.insert(visible.end(), icons.begin(), icons.end());
    return visible;
}

}  // namespace kav::services::earthIconManager
