#pragma once

#include "core/event.h"
#include "infrastructure/container/description.h"
#include "model/fwd.h"
#include "services/fwd.h"

namespace kav::services::staticMarkers {

/// What the filters panel switches: offices, teleports and fibre network on or off, and satellites in 3D or flat.
/// It loads the three kinds of markers through start-up tasks, and places the marker of a searched location.
class StaticMarkersService final : public core::Tracked {
public:
    enum class SatelliteDisplayMode { SATELLITES_2D, SATELLITES_3D };

    StaticMarkersService(const std::shared_ptr<kavResourceAccessor::KAVResourceAccessor>& resourceAccessor,
                         const std::shared_ptr<model::KAVDataRepository>& dataRepository,
                         const std::shared_ptr<task::StartupTaskExecutorService>& taskExecutorService,
                         std::shared_ptr<analytics::AnalyticsService> analyticsService,
                         std::shared_ptr<earthIconManager::EarthIconManager> earthIconManager);
    static void describe(tarvo::Description<StaticMarkersService>& type);

    /// Each gives its flag once when its data arrives and at every change after that, but never before.
    core::Event<bool> officesVisibilityChanged;
    core::Event<bool> teleportsVisibilityChanged;
    core::Event<bool> connectionsVisibilityChanged;
    core::Event<SatelliteDisplayMode> satelliteDisplayModeChanged;

    /// Null until loaded.
    const model::OfficesPtr& offices() const { return _offices; }
    const model::TeleportsPtr& teleports() const { return _teleports; }
    const std::shared_ptr<model::Connections>& connections() const { return _connections; }

    bool areOfficesVisible() const { return _areOfficesVisible; }
    bool areTeleportsVisible() const { return _areTeleportsVisible; }
    bool areConnectionsVisible() const { return _areConnectionsVisible; }
    SatelliteDisplayMode satelliteDisplayMode() const { return _satelliteDisplayMode; }

    void setOfficesVisibility(bool visible);
    void setTeleportsVisibility(bool visible);
    void setConnectionsVisibility(bool visible);
    void setSatelliteDisplayMode(SatelliteDisplayMode satelliteDisplayMode);

    /// Placing twice gives two markers, of which one removal takes the first.
    void placeLocationMarker(model::Coordinate coordinate);
    void removeLocationMarker();

private:
    /// False when the flag has that value already.
    bool changeFlag(bool& flag, bool visible, const char* logFormat, const char* analyticsEvent);
    void notifyOfficesVisibility() const;
    void notifyTeleportsVisibility() const;
    void notifyConnectionsVisibility() const;

    model::OfficesPtr _offices;
    model::TeleportsPtr _teleports;
    std::shared_ptr<model::Connections> _connections;
    bool _areOfficesVisible = false;
    bool _areTeleportsVisible = false;
    bool _areConnectionsVisible = false;
    SatelliteDisplayMode _satelliteDisplayMode = SatelliteDisplayMode::SATELLITES_3D;
    std::shared_ptr<analytics::AnalyticsService> _analyticsService;
    std::shared_ptr<earthIconManager::EarthIconManager> _earthIconManager;
};

std::string toString(StaticMarkersService::SatelliteDisplayMode mode);

}  // namespace kav::services::staticMarkers
