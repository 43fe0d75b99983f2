#pragma once

#include "engine/geometry/math.h"

namespace kav::services::earthIconManager {

/// Where a connector line leaves an icon.
class LineAnchorProvider {
public:
    virtual ~LineAnchorProvider() = default;

    /// In the units of the icon's canvas, for a line that ends at that point of the world.
    virtual engine::Vector2 getAnchorPosition(engine::Vector2 endPosition) const = 0;
    /// How much of the icon shows, and so of the line.
    virtual float alpha() const = 0;
};

}  // namespace kav::services::earthIconManager
