#pragma once

#include <string>

#include "bake/fleet/fleet.h"

/// The fleet as the JSON documents that the application reads.
namespace bake::fleet {

/// Where the sample server keeps and serves a file, from its root.
std::string contoursPath(const Footprint& footprint);
std::string mapPath(const Footprint& footprint);
std::string thumbnailPath(const Footprint& footprint);
std::string logoPath(const Channel& channel);

std::string satellitesDocument(const Fleet& fleet);
std::string officesDocument(const Fleet& fleet);
std::string connectionsDocument(const Fleet& fleet);
std::string channelsDocument(const Fleet& fleet, const Satellite& satellite);

/// GeoJSON. The application draws the first feature alone but looks for a place in all of them, and knows nothing of
/// the 180° meridian. So rings run on across it, without a seam, and a second feature repeats them a turn further
/// round, where the places on the other side are found.
std::string contoursDocument(const Footprint& footprint);

}  // namespace bake::fleet
