/*
 * Bundles handles to the footprints, the 3D link, the camera transitions and the satellite views,
 * so that they can be passed around as one value.
 */
#pragma once

#include "core/handle.h"

namespace kav::ui::orbitalPage::satellites {
// Declared only, as the struct stores just handles; code that calls through one needs the class's
// own header.
class WorldSatellitesViewsManager;
}
namespace kav::view::links {
class OrbitalLink;
}
namespace kav::view::orbitalPage::camera {
class TransitionCameraController;
}
namespace kav::view::orbitalPage::footprints {
class FootprintsManager;
}

namespace kav::ui::screen::linkPanel {

using core::Handle;

/// The parts of the globe that show a link.
struct LinkDisplay {
    Handle<view::orbitalPage::footprints::FootprintsManager> _footprintsManager;
    Handle<view::links::OrbitalLink> orbitalLink3D;
    Handle<view::orbitalPage::camera::TransitionCameraController> _transitionCameraController;
    Handle<orbitalPage::satellites::WorldSatellitesViewsManager> _worldSatellitesViewsManager;
};

}  // namespace kav::ui::screen::linkPanel
