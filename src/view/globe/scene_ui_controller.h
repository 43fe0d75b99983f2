#pragma once

#include "infrastructure/container/description.h"

namespace kav::ui::orbitalPage {

class EarthIconViewManager;
namespace satellites {
class FlatSatellitesView;
class WorldSatellitesViewsManager;
}  // namespace satellites

struct SceneUIControllerValues {
    engine::Handle<EarthIconViewManager> _earthIconViewManager;
    engine::Handle<satellites::FlatSatellitesView> _satelliteViewsManager;
    engine::Handle<satellites::WorldSatellitesViewsManager> _worldSatelliteViewsManager;
};

/// The holder through which the globe's icons and satellite markers receive their services.
class SceneUIController final : public engine::Component, private SceneUIControllerValues {
public:
    using Values = SceneUIControllerValues;
    explicit SceneUIController(Values values) : Values(std::move(values)) {}
    static void describe(tarvo::Description<SceneUIController>& type);
};

struct Satellites2D3DTogglerValues {
    engine::Handle<satellites::FlatSatellitesView> _satelliteViewsManager;
    engine::Handle<satellites::WorldSatellitesViewsManager> _worldSatelliteViewsManager;
};

/// Swaps the flat strip and the 3D markers, without the markers service's knowing.
/// Not used by the application; kept for a debugging button that swaps the two views.
class Satellites2D3DToggler final : public engine::Component, private Satellites2D3DTogglerValues {
public:
    using Values = Satellites2D3DTogglerValues;
    explicit Satellites2D3DToggler(Values values) : Values(std::move(values)) {}

    void toggle() const;
};

}  // namespace kav::ui::orbitalPage
