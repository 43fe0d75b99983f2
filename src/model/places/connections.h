#pragma once

#include "model/satellites/footprint.h"

namespace kav::model::inline connections {

/// One line of the fibre network, in drawing order.
struct KAVPath {
    std::vector<Coordinate> coordinates;

    void mapKeys(engine::json::Keys& keys);
};

/// The fibre network.
struct Connections {
    std::vector<KAVLabel> labels;
    std::vector<KAVPath> paths;

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav::model::inline connections
