#pragma once

#include <cstdint>

namespace engine {

/// Every scene object lies on one layer; cameras choose by layer what they draw and what can be touched through them.
using Layer = int;
using LayerMask = std::uint32_t;

inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

constexpr LayerMask maskOf(Layer layer) {
    return LayerMask{1} << layer;
}

}  // namespace engine
