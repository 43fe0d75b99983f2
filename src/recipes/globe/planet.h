#pragma once

#include "recipes/stage.h"
#include "view/globe/earth_model_config.h"

namespace kav::view::links {
class OrbitalLink;
}
namespace kav::view::orbitalPage {
class StaticMarkersManager;
namespace earth {
class EarthView;
class SunController;
}  // namespace earth
namespace footprints {
class FootprintsManager;
}
}  // namespace kav::view::orbitalPage

namespace kav::recipes {

/// In globe radii: where the orbit line runs, the markers stand and a link's lines meet.
inline constexpr float ORBIT_RADIUS = 1.6f;

/// 16 by 8 tiles of 8 by 8 quads.
inline constexpr view::orbitalPage::common::EarthModelConfig EARTH_MODEL{3, 8};

struct Planet {
    view::orbitalPage::earth::EarthView& earth;
    view::orbitalPage::footprints::FootprintsManager& footprints;
    view::orbitalPage::StaticMarkersManager& staticMarkers;
    view::orbitalPage::earth::SunController& sun;  ///< Disabled.
};

/// The lit earth in its air, with borders, the orbit, the fibre network and a place for footprints.
Planet makePlanet(const Stage& stage);

/// The two lines of a link. `parent` is on the globe's layer, at the origin.
view::links::OrbitalLink& orbitalLink(engine::SceneObject& parent);

}  // namespace kav::recipes
