/*
 * Writes a list of satellites as one JSON text with the engine's writer.
 */
#include "model/json/json_serializer.h"

#include "model/satellites/satellite.h"

namespace kav::utils {

std::string JsonSerializer::Serialize(const std::vector<model::SatellitePtr>& localSatellites) {
    engine::json::Writer writer;
    writer.write(localSatellites);
    return writer.text();
}

}  // namespace kav::utils
