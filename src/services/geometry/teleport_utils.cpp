/*
 * Derives a search radius from the nearest teleport and matches a teleport's feature text against
 * the searched feature.
 */
#include "services/geometry/teleport_utils.h"

#include <algorithm>

#include "infrastructure/engine_utils/enumerable_utils.h"
#include "model/places/teleport.h"

namespace kav::utils {

using Murvane::Core::collections::utils::EnumerableUtils;

float TeleportUtils::CalculateReferenceDistance(std::span<const model::TeleportPtr> teleports,
                                                model::Coordinate coordinate) {
    const auto distance = [&](const auto& teleport) { return teleport->coordinate().degreeDistance(coordinate); };
    const model::TeleportPtr nearest = EnumerableUtils::GetElementMinimizing(teleports, distance);
    // The floor applies before the multiplier: a nearest at 10 degrees gives 15 * 1.3 = 19.5, one
    // at 20 gives 26. A null nearest counts as 0 and so gives 19.5 too.
    return std::max(LowerBoundDistance, nearest ? distance(nearest) : 0) * DistanceMultiplier;
}

bool TeleportUtils::FeatureMatch(const model::Teleport& teleport, services::search::SearchFeature feature) {
    return services::search::SearchFeatureExtension::Match(feature, teleport.feature);
}

}  // namespace kav::utils
