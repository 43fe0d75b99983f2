#pragma once

#include <memory>
#include <optional>
#include <string>

/// Every class of the model by name alone, and all of them within reach of `kav::model`.
/// Model objects are shared and compared by identity.
namespace kav::model {

using OptionalText = std::optional<std::string>;

inline namespace common {
struct Coordinate;
}

inline namespace satellites {
class SearchableEntity;
class Satellite;
class Satellites;
class OrbitalPosition;
class OrbitalPositions;
class FootprintInfo;
struct FootprintResource;
struct FootprintImage;
struct Footprint;
}  // namespace satellites

inline namespace teleports {
class Teleport;
class Teleports;
}  // namespace teleports

inline namespace offices {
class Office;
class Offices;
}  // namespace offices

inline namespace connections {
struct Connections;
}

inline namespace channels {
struct Channel;
}

inline namespace path {
class Path;
}

using SearchableEntityPtr = std::shared_ptr<SearchableEntity>;
using SatellitePtr = std::shared_ptr<Satellite>;
using SatellitesPtr = std::shared_ptr<Satellites>;
using OrbitalPositionPtr = std::shared_ptr<OrbitalPosition>;
using OrbitalPositionsPtr = std::shared_ptr<OrbitalPositions>;
using FootprintInfoPtr = std::shared_ptr<FootprintInfo>;
using FootprintPtr = std::shared_ptr<Footprint>;
using TeleportPtr = std::shared_ptr<Teleport>;
using TeleportsPtr = std::shared_ptr<Teleports>;
using OfficePtr = std::shared_ptr<Office>;
using OfficesPtr = std::shared_ptr<Offices>;

}  // namespace kav::model
