#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "services/analytics/analytics_services.h"
#include "services/fwd.h"
#include "services/geocoding/dependency_provider.h"

namespace tarvo {
class TarvoContext;
}
namespace kav::ui {
class UIManager;
}

namespace kav::view {

namespace orbitalPage {
class OrbitalPage;
}
class CheatCodeManager;
class DemoInactivityManager;
class DeviceConfigurator;
class StartUpManager;

struct MainValues {
    std::string _loggerConfiguration;  ///< XML.
    engine::Handle<orbitalPage::OrbitalPage> _orbitalPage;
    engine::Handle<ui::UIManager> _uiManager;
    engine::Handle<engine::SceneObject> _engineServicesContainer;  ///< Gets the services that are components.
    std::shared_ptr<services::kavResourceAccessor::config::KAVServerConfig> _kavServerConfig;
    services::analytics::AnalyticsSdkConfiguration _analyticsSdkConfiguration;
    engine::Handle<DeviceConfigurator> _configurator;
    engine::Handle<services::inputs::EarthInteractionLayer> _earthInteractionLayer;
    engine::Handle<services::inputs::EarthInteractionLayer> _uiEarthInteractionLayer;
    engine::Handle<StartUpManager> _startUpManager;
    engine::Handle<DemoInactivityManager> _demoInactivityManager;
    engine::Handle<CheatCodeManager> _cheatCodeManager;
};

/// Starts the application: once the splash screen has had half a second to show, it builds the root container and
/// hands it to the globe and the user interface. Whatever throws on the way leaves the splash screen standing.
class Main final : public engine::Component, public services::geocoding::DependencyProvider, private MainValues {
public:
    using Values = MainValues;
    explicit Main(Values values);
    ~Main() override;

    /// The root container; null during the first half second.
    std::unique_ptr<tarvo::TarvoContext> context;

    static void Quit();

private:
    void onCreated() override;
    void onFirstFrame() override;
    tarvo::Object resolveDependency(const tarvo::Type& type) override;

    engine::Routine createAppliAfterDelay();
    void injectScene() const;
};

}  // namespace kav::view
