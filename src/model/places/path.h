#pragma once

#include "model/common/coordinate.h"

namespace kav::model::inline path {

/// One way to serve a destination: from a source, if one was asked for, through a teleport and a satellite into a
/// footprint that covers it.
class Path {
public:
    Path(std::optional<Coordinate> source, TeleportPtr teleport, SatellitePtr satellite, FootprintInfoPtr footprint,
         Coordinate destination)
        : _source(source),
          _teleport(std::move(teleport)),
          _satellite(std::move(satellite)),
          _footprint(std::move(footprint)),
          _destination(destination) {}

    const std::optional<Coordinate>& SourceCoordinate() const { return _source; }
    const TeleportPtr& Teleport() const { return _teleport; }
    const SatellitePtr& Satellite() const { return _satellite; }
    const FootprintInfoPtr& Footprint() const { return _footprint; }
    Coordinate DestinationCoordinate() const { return _destination; }

private:
    std::optional<Coordinate> _source;
    TeleportPtr _teleport;
    SatellitePtr _satellite;
    FootprintInfoPtr _footprint;
    Coordinate _destination;
};

}  // namespace kav::model::inline path
