/*
 * Offers two teleport helpers as static functions, and the same two behind a virtual interface
 * whose concrete class only forwards to the statics.
 */
#pragma once

#include <span>

#include "model/common/coordinate.h"
#include "services/search/search_enumerations.h"

namespace kav::utils {

struct TeleportUtils {
    static constexpr float LowerBoundDistance = 15;  ///< Degrees.
    // Applied after the lower bound, so the smallest radius is 19.5 degrees, and with the nearest
    // teleport at 20 degrees those up to 26 still count.
    static constexpr float DistanceMultiplier = 1.3f;

    /// How far, in degrees, a teleport may be from the place and still count as near: somewhat beyond the nearest.
    static float CalculateReferenceDistance(std::span<const model::TeleportPtr> teleports,
                                            model::Coordinate coordinate);
    static bool FeatureMatch(const model::Teleport& teleport, services::search::SearchFeature feature);
};

// Lets a caller hold the helpers as an object and be given another implementation, which static
// functions do not allow. A new helper must be added here and in each implementation.
class TeleportUtilsWrapper {
public:
    virtual ~TeleportUtilsWrapper() = default;

    virtual float CalculateReferenceDistance(std::span<const model::TeleportPtr> teleports,
                                             model::Coordinate coordinate) const = 0;
    virtual bool FeatureMatch(const model::Teleport& teleport, services::search::SearchFeature feature) const = 0;
};

// Holds no state and adds no rule of its own, so a change to the statics shows through it
// directly.
class ConcreteTeleportUtilsWrapper final : public TeleportUtilsWrapper {
public:
    float CalculateReferenceDistance(std::span<const model::TeleportPtr> teleports,
                                     model::Coordinate coordinate) const override {
        return TeleportUtils::CalculateReferenceDistance(teleports, coordinate);
    }
    bool FeatureMatch(const model::Teleport& teleport, services::search::SearchFeature feature) const override {
        return TeleportUtils::FeatureMatch(teleport, feature);
    }
};

}  // namespace kav::utils
