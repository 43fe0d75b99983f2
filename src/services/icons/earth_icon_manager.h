#pragma once

#include <bitset>
#include <vector>

#include "core/event.h"
#include "infrastructure/engine_utils/multimap.h"
#include "services/icons/icon_description.h"

namespace kav::services::earthIconManager {

/// The registry of the icons pinned to the globe. Icons of a hidden type stay registered but raise no events, so a
/// listener sees exactly the visible ones. Main thread only.
class EarthIconManager {
public:
    core::Event<const IconDescriptionPtr&> iconAdded;
    core::Event<const IconDescriptionPtr&> iconRemoved;

    /// An id that is taken gives a second icon.
    void addIcon(std::string id, model::Coordinate position, EarthIconType type, model::OptionalText label,
                 std::any userData, float scale);
    /// The first icon of that type with that id, if there is one.
    void removeIcon(const std::string& id, EarthIconType type);

    /// Announces every icon of the type as added or removed, even when the flag has that value already.
    void setTypeVisibility(EarthIconType type, bool visible);
    std::vector<IconDescriptionPtr> visibleIcons() const;

private:
    bool isVisible(EarthIconType type) const { return _iconTypesVisibility.test(static_cast<size_t>(type)); }

    std::bitset<EARTH_ICON_TYPE_COUNT> _iconTypesVisibility = std::bitset<EARTH_ICON_TYPE_COUNT>().set();
    Murvane::Core::collections::Multimap<EarthIconType, IconDescriptionPtr> _iconsByType;
};

}  // namespace kav::services::earthIconManager
