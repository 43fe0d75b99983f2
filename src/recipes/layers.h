#pragma once

#include "engine/scene/layer.h"

/// The scene's layers, each drawn by a camera of its own, in this order. The screen's canvases lie over them all.
namespace kav::recipes::layers {

inline constexpr engine::Layer GLOBE = 0;       ///< The earth and what lies on it, in perspective.
inline constexpr engine::Layer ICONS = 1;       ///< What is pinned to the earth, one unit to a pixel.
inline constexpr engine::Layer SATELLITES = 2;  ///< The markers and the flat strip, one unit to a pixel.
inline constexpr engine::Layer SCREEN = 3;      ///< Panels, toolbars and the splash screen.

}  // namespace kav::recipes::layers
