#pragma once

#include <span>

#include "model/satellites/footprint.h"
#include "services/geometry/segment.h"

namespace kav::utils {

/// Whether a place lies in a footprint, by the even-odd rule on a flat map that does not wrap round.
struct FootprintUtils {
    using Segment = view::orbitalPage::footprints::Segment;

    static bool IsPointInside(float lon, float lat, const model::Footprint& footprint);
    /// Only the polygons of the main coverage count; a reference that names no polygon contains nothing.
    static bool IsPointInside(float lon, float lat, const model::KAVFeature& feature);
    static bool IsPointInside(float lon, float lat, const model::Polygon& polygon);
    static bool IsPointInside(float lon, float lat, std::span<const Segment> segments);

    /// The edges of the ring, the closing one included.
    static std::vector<Segment> segmentsOf(const model::Polygon& polygon);
};

class FootprintUtilsWrapper {
public:
    virtual ~FootprintUtilsWrapper() = default;

    virtual bool IsPointInside(float lon, float lat, const model::Footprint& footprint) const = 0;
};

class ConcreteFootprintWrapper final : public FootprintUtilsWrapper {
public:
    bool IsPointInside(float lon, float lat, const model::Footprint& footprint) const override {
        return FootprintUtils::IsPointInside(lon, lat, footprint);
    }
};

}  // namespace kav::utils
