#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "infrastructure/container/description.h"
#include "services/fwd.h"

namespace kav::view::orbitalPage {

class ConnectionsView;

struct StaticMarkersManagerValues {
    engine::Handle<ConnectionsView> _connectionsView;
};

/// Turns the filters into what the globe shows: icons for offices and teleports, and the fibre network.
/// An icon's user data is its OfficePtr or TeleportPtr.
class StaticMarkersManager final : public engine::Component, private StaticMarkersManagerValues {
public:
    using Values = StaticMarkersManagerValues;
    explicit StaticMarkersManager(Values values = {}) : Values(std::move(values)) {}
    static void describe(tarvo::Description<StaticMarkersManager>& type);

    void setup(std::shared_ptr<services::staticMarkers::StaticMarkersService> staticMarkersService,
               std::shared_ptr<services::earthIconManager::EarthIconManager> earthIconManager);

private:
    void staticMarkersService_onOfficesVisibilityChanged(bool visible);
    void staticMarkersService_onTeleportsVisibilityChanged(bool visible);
    void staticMarkersService_onConnectionsVisibilityChanged(bool visible);

    std::shared_ptr<services::staticMarkers::StaticMarkersService> _staticMarkersService;
    std::shared_ptr<services::earthIconManager::EarthIconManager> _earthIconManager;
};

}  // namespace kav::view::orbitalPage
