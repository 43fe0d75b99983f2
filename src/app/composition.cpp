/*
 * Fills the dependency container with the application's services, choosing analytics, HTTP and
 * keyboard by the platform it runs on. Composition walks through the groups in a fixed order, and
 * small helpers cover three kinds of binding: a class for the container to create, an instance
 * that exists already, and a component built by the shared instantiator. Objects that live in the
 * scene, such as cameras and gesture layers, are taken from the scene values and bound as
 * instances. Order matters where a service is resolved during registration, as with HTTP.
 */
#include "app/composition.h"

#include "app/main_component.h"
#include "engine/engine.h"
#include "infrastructure/container/bindings.h"
#include "infrastructure/logging/logging_mail_service.h"
#include "infrastructure/network/default_http_client.h"
#include "infrastructure/network/web_client/web_client_http_service.h"
#include "infrastructure/network/www/www_http_service.h"
#include "infrastructure/tasks/default_startup_task_executor_service.h"
#include "infrastructure/tasks/distributed_task_executor_service.h"
#include "infrastructure/tasks/engine_routine_executor.h"
#include "services/content/content_bindings.h"
#include "services/geometry/footprint_utils.h"
#include "services/geometry/teleport_utils.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/default_panels_service.h"
#include "services/path/path_filters.h"
#include "services/path/path_service.h"
#include "services/search/default_search_service.h"
#include "services/selection/default_selection_service.h"
#include "ui/components/keyboard/polled_keyboard_services.h"
#include "ui/components/keyboard/virtual_keyboard.h"
#include "ui/screen/root/screen_ui_controller_proxy.h"
#include "ui/screen/ui_manager.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/gestures/earth_interaction_layer.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"
#include "view/globe/orbital_page.h"

namespace kav::view {

using namespace halcyra::network;
using namespace orbitalPage::camera;
using namespace services;
using engine::PlatformId;
using tarvo::Bindings;
using tarvo::Dependencies;

namespace {

constexpr const char* PROXY_CONFIGURATION_FILE = "proxy.cfg";
constexpr const char* ANALYTICS_FILE = "analytics.log";

// With one type given, the service is bound to itself. The name stays empty unless several
// bindings of one service must be told apart.
template <class Service, class Implementation = Service>
tarvo::SingleBindingFactory binding(tarvo::BindingName name = {}) {
    // The word "template" is required here, because the type that ForType returns depends on
    // Service and the compiler would otherwise read the "<" as less-than.
    return Bindings::ForType<Service>(std::move(name)).template ImplementedBy<Implementation>();
}

class Composition {
public:
    // Keeps references to both arguments, so they must outlive this object.
    Composition(tarvo::TarvoContext& context, const MainValues& scene) : _context(context), _scene(scene) {}

    // The groups are registered one after the other, and an exception in one leaves the earlier
    // bindings in the context and the later ones out. The host is handed on to the content access
    // alone.
    void registerAll(engine::Component& host) {
        kavResourceAccessor::JSONAccessorContextRegister().Register(_context);
        registerAnalytics();
        bindComponent<kav::utils::RoutineExecutor, kav::utils::EngineRoutineExecutor>();
        registerHttpServices();
        kavResourceAccessor::registerContentSources(_context, _scene._kavServerConfig);
        kavResourceAccessor::registerFootprintJpegConverter(_context);
        kavResourceAccessor::registerContentAccess(_context, host);
        registerGlobeServices();
        registerScreenServices();
    }

private:
    template <class Service, class Implementation = Service>
    void bind() {
        _context.Register(binding<Service, Implementation>());
    }

    // Binds an object that exists already. Forwarding lets a shared pointer be moved in, while an
    // lvalue such as the camera is passed on as a reference.
    template <class Service, class Instance>
    void bindTo(Instance&& instance) {
        _context.Register(Bindings::ForType<Service>().ImplementedByInstance(std::forward<Instance>(instance)));
    }

    // Like bind, but the object is made by the instantiator, which works on the scene's services
    // container. The dependencies fix constructor values or name the binding to use.
    template <class Service, class Implementation = Service>
    void bindComponent(const tarvo::DependencyList& dependencies = {}) {
        auto component = binding<Service, Implementation>();
        for (const auto& dependency : dependencies) component.DependsOn(dependency);
        _context.Register(component.InstanciatedBy(_instantiator));
    }

    void registerAnalytics() {
        using namespace analytics;
        // The editors and the Windows and Linux players write their analytics to a local file. The
        // other platforms use the SDK with the configuration from the scene.
        if (_platform.isEditor() || _platform.id == PlatformId::WindowsPlayer ||
            _platform.id == PlatformId::LinuxPlayer)
            _context.Register(binding<AnalyticsService, LocalFileAnalyticsService>().DependsOn(
                Dependencies::ForName("filePath").ResolveByValue(std::string(ANALYTICS_FILE))));
        else
            _context.Register(binding<AnalyticsService, SdkAnalyticsService>().DependsOn(
                Dependencies::ForType<AnalyticsSdkConfiguration>().ResolveByValue(_scene._analyticsSdkConfiguration)));
    }

    void registerHttpServices() {
        // Registered under its own type on every platform, and before the choice below, because
        // the other branch resolves it at once.
        bindComponent<www::WWWHttpService>({Dependencies::ForName("useCookies").ResolveByValue(false)});
        if (_platform.id == PlatformId::WindowsPlayer)
            registerProxiedWebClient();
        else
            bindTo<HttpService>(_context.Resolve<www::WWWHttpService>());
        bind<HttpClient, DefaultHttpClient>();
    }

    // Sets up a chain for the Windows player: the unnamed HttpService is the resynchronizer, which
    // passes its work to the named service that uses the proxy file.
    void registerProxiedWebClient() {
        using namespace webClient;
        // Both links of the chain are bound as HttpService. The name keeps them apart, and without
        // it the resynchronizer's own dependency could lead back to itself.
        const char* const unsynchronized = "unsynchronizedHttpService";
        bind<WebClientHttpService>();
        _context.Register(
            binding<HttpService, WebClientWithProxyHttpService>(unsynchronized)
                .DependsOn(Dependencies::ForName("configFile").ResolveByValue(std::string(PROXY_CONFIGURATION_FILE))));
        bindComponent<HttpService, EngineMainThreadResynchronizerHttpService>(
            {Dependencies::ForType<HttpService>().ResolveByName(unsynchronized)});
    }

    void registerGlobeServices() {
        // The page and its camera controller are dereferenced here, so both must be set in the
        // scene before registration.
        CameraPositionController& camera = *_scene._orbitalPage->cameraPositionController;
        bind<selectionService::SelectionService, selectionService::DefaultSelectionService>();
        bind<earthIconManager::EarthIconManager>();
        // Looked up on the object that carries the position controller, so the two controllers
        // must sit on the same object.
        bindTo<TransitionCameraController>(camera.object().get<TransitionCameraController>());
        bind<staticMarkers::StaticMarkersService>();
        bindComponent<task::TaskExecutorService, task::DistributedTaskExecutorService>();
        bind<task::StartupTaskExecutorService, task::DefaultStartupTaskExecutorService>();
        // One camera object is bound under two types, so those who wait for its moves and those
        // who steer it share the same camera.
        bindTo<CameraMovedNotifier>(camera);
        bindTo<CameraPositionController>(camera);
    }

    void registerScreenServices() {
        bind<panels::PanelsService, panels::DefaultPanelsService>();
        // The screen layout supplies two things: the service for panels attached to icons and, on
        // some platforms, the keyboard.
        ui::screen::ScreenUIControllerProxy& layout = _scene._uiManager->screenUIController();
        bindTo<earthIconManager::EarthIconAttachedPanelsService>(layout.earthIconAttachedPanelsService());
        // Throws on a platform without a keyboard, and then none of the bindings below are made.
        registerKeyboardService(_context, layout, _instantiator);
        // The context is bound in itself, so that a service can ask for the container.
        bindTo<tarvo::TarvoContext>(_context);
        bind<search::SearchService, search::DefaultSearchService>();
        bind<path::PathServiceFilters, path::DefaultPathServiceFilters>();
        bind<path::PathService>();
        // Joins the gestures of the globe's layer and of the user interface's layer behind one
        // provider. It is given plain pointers, so the layers must live as long as gestures are
        // read from it.
        bindTo<GestureProvider>(std::make_shared<CombinedGestureProvider>(
            std::vector<GestureProvider*>{&*_scene._earthInteractionLayer, &*_scene._uiEarthInteractionLayer}));
        bind<kav::utils::FootprintUtilsWrapper, kav::utils::ConcreteFootprintWrapper>();
        bind<logging::LoggingMailService, logging::DefaultLoggingMailService>();
        bind<kav::utils::TeleportUtilsWrapper, kav::utils::ConcreteTeleportUtilsWrapper>();
    }

    tarvo::TarvoContext& _context;
    const MainValues& _scene;
    // This reference and the scene above feed the choices and the instantiator. Members are
    // initialised in the order of declaration, so the scene must stay above the instantiator,
    // which reads it.
    const engine::Platform& _platform = engine::platform();
    // Shared by all component bindings and the keyboard, so that what they create goes through the
    // same services container.
    std::shared_ptr<tarvo::Instantiator> _instantiator =
        std::make_shared<tarvo::ComponentInstantiator>(*_scene._engineServicesContainer);
};

}  // namespace

// Needs nothing from Composition, so it can also be called alone with a context, a layout and an
// instantiator.
void registerKeyboardService(tarvo::TarvoContext& context, ui::screen::ScreenUIControllerProxy& layout,
                             const std::shared_ptr<tarvo::Instantiator>& instantiator) {
    using namespace virtualKeyboard;
    // Each case returns or throws, so none falls through into the next.
    switch (const PlatformId platform = engine::platform().id) {
        case PlatformId::LinuxPlayer:
        case PlatformId::MacOSEditor:
        case PlatformId::WindowsEditor:
        case PlatformId::WebPlayer:
            return context.Register(binding<KeyboardService, StandardKeyboardService>().InstanciatedBy(instantiator));
        // These two use the on-screen panel that the layout holds already, hence an instance and
        // no instantiator. The Windows editor, by contrast, gets the standard keyboard above.
        case PlatformId::WindowsPlayer:
        case PlatformId::Android:
            return context.Register(
                Bindings::ForType<KeyboardService>().ImplementedByInstance(layout.virtualKeyboardPanel()));
        case PlatformId::IPhonePlayer:
            return context.Register(binding<KeyboardService, MobileKeyboardService>().InstanciatedBy(instantiator));
        // A new platform must be added to a case above, or registration stops here with its name
        // in the message.
        default: throw core::Error("No keyboard available for platform : " + toString(platform));
    }
}

void registerServices(tarvo::TarvoContext& context, const MainValues& scene, engine::Component& host) {
    // The Composition lives for this one statement. The bindings keep the instantiator through a
    // shared pointer, so it may outlast it.
    Composition(context, scene).registerAll(host);
}

}  // namespace kav::view
