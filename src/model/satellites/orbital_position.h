#pragma once

#include "model/satellites/satellite.h"

namespace kav::model::inline satellites {

/// The satellites at exactly one longitude. Without any, `longitude` and `name` throw.
class OrbitalPosition : public EntityList<Satellite> {
public:
    using EntityList::EntityList;

    float longitude() const { return Item(0)->longitude(); }
    bool isGeostationary() const;

    /// "19.2°E", followed by the first secondary position among its satellites.
    std::string name() const;
    std::string ToString() const { return name(); }
};

/// In ascending longitude.
class OrbitalPositions : public EntityList<OrbitalPosition> {
public:
    using EntityList::EntityList;
};

}  // namespace kav::model::inline satellites
