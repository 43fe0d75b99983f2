#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/footprint.h"
#include "model/satellites/orbital_position.h"

namespace support {

/// A fleet small enough to work answers out by hand. Every footprint is a box (west, south, east, north).
///
///     KAV-10  30°W  2010  C, Ku   atlantic   c   ip        -80 -20   0 60
///                                 americas   ku  ip video -100 -30 -40 50
///     KAV-2   13°E  2018  Ku, Ka  europe     ku  ip video  -10  35  30 60
///                                 europe tv  ku  video     -10  35  30 60
///                                 alps       ka  ip          5  43  15 49
///                                 africa     c             has no GeoJSON resource
///     KAV-3   13°E  2005  Ku      wide       ku            -20  20  50 65
///                                 lost       ku            its GeoJSON is not to be had
///     KAV-7   70°E  2099  nothing yet
///
///     Turin      8 45  third party  ip        all of KAV-2 and KAV-3
///     Athens    24 38  owned        ip video  europe, europe tv
///     Cologne    7 51  owned        video     europe
///     Miami    -80 26  owned                  all of KAV-10, wide
///
///     Offices: Paris 2 49, Dubai 55 25.  Fibre: Turin to Athens.
struct SmallFleet {
    SmallFleet();

    /// By name; they throw for one that is not there.
    kav::model::SatellitePtr satellite(const std::string& name) const;
    kav::model::FootprintInfoPtr footprint(const std::string& name) const;
    kav::model::TeleportPtr teleport(const std::string& name) const;
    kav::model::OfficePtr office(const std::string& name) const;
    kav::model::OrbitalPositionPtr positionOf(const std::string& satelliteName) const;

    kav::model::SatellitesPtr satellites;
    kav::model::OrbitalPositionsPtr orbitalPositions;
    kav::model::TeleportsPtr teleports;
    kav::model::OfficesPtr offices;
    std::map<int, kav::model::FootprintPtr> geometries;  ///< By the footprint's id.
    kav::model::OptionalText connectionsJson;
};

/// A closed, counter-clockwise box with its title at the centre.
kav::model::FootprintPtr boxFootprint(const std::string& title, float west, float south, float east, float north);

}  // namespace support
