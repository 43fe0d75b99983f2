#include "services/content/content_bindings.h"

#include "engine/engine.h"
#include "infrastructure/container/bindings.h"
#include "infrastructure/preferences/default_user_preference_service.h"
#include "services/content/conversion/footprint_jpeg_converters.h"
#include "services/content/json/json_chain.h"
#include "services/content/json/json_sources.h"
#include "services/content/network/kav_http_client.h"
#include "services/content/repositories/default_kav_data_repository.h"
#include "services/content/repositories/kav_repositories.h"
#include "services/content/resources/local_kav_resource_accessor.h"
#include "services/content/resources/updatable_kav_resource_accessor.h"
#include "services/content/storage/disk_local_cache.h"

namespace kav::services::kavResourceAccessor {

using namespace assemblers;
using namespace footprintJpgConverter;
using namespace halcyra::preferences;
using namespace network::requestCreators;
using namespace repositories;
using namespace resourceAccessor;
using halcyra::network::HttpClient;
using tarvo::Bindings;
using tarvo::Dependencies;
using tarvo::TarvoContext;

namespace {

template <class Service, class Implementation>
tarvo::SingleBindingFactory bind(tarvo::BindingName name = {}) {
    return Bindings::ForType<Service>(std::move(name)).template ImplementedBy<Implementation>();
}

/// The parameter of that type gets the binding of that name.
template <class Service>
tarvo::Dependency named(const char* bindingName) {
    return Dependencies::ForType<Service>().ResolveByName(bindingName);
}

tarvo::Dependency named(const char* parameter, const char* bindingName) {
    return Dependencies::ForName(parameter).ResolveByName(bindingName);
}

const tarvo::Class& converterOf(const engine::Platform& platform) {
    switch (platform.id) {
        case engine::PlatformId::LinuxPlayer: return tarvo::classOf<NativeFootprintJpegConverterService>();
        case engine::PlatformId::Android: return tarvo::classOf<AndroidFootprintJpegConverterService>();
        case engine::PlatformId::WebPlayer:
        case engine::PlatformId::MacOSEditor: return tarvo::classOf<WebPlayerFootprintJpegConverterService>();
        default:
            throw core::InvalidOperationError("TODO : Footprint convertion not supported on platform : " +
                                              toString(platform.id));
    }
}

void registerResourceAccessors(TarvoContext& context, engine::Component& host) {
    context.Register(bind<WritableKAVResourceAccessor, LocalKAVResourceAccessor>("localKAVResourceAccessor"));
    context.Register(Bindings::ForConcreteType<satelliteDependency::SatelliteDependenciesDownloader>().DependsOn(
        Dependencies::ForType<engine::Component>().ResolveByValue(engine::lend(host))));
    context.Register(bind<KAVResourceAccessor, UpdatableKAVResourceAccessor>());
    context.Register(bind<ImageDownloader, CachedImageDownloader>("cachedImageDownloader"));
    context.Register(bind<ImageDownloader, LocalOrDownloadedImageDownloader>().DependsOn(
        named<ImageDownloader>("cachedImageDownloader")));
}

void registerAssemblers(TarvoContext& context) {
    context.Register(Bindings::ForConcreteType<ImageAssembler>());
    context.Register(Bindings::ForConcreteType<GeoJsonAssembler>());
    context.Register(Bindings::ForConcreteType<BandAssembler>());
    context.Register(Bindings::ForConcreteType<FootprintAssembler>());
    context.Register(Bindings::ForConcreteType<SatelliteAssembler>());
    context.Register(Bindings::ForConcreteType<TeleportAssembler>());
}

void registerHttpClient(TarvoContext& context) {
    context.Register(bind<HttpRequestCreator, DefaultHttpRequestCreator>("DefaultHttpRequestCreator").MakeDefault());
    context.Register(bind<HttpRequestCreator, RemoteHttpRequestCreator>("RemoteHttpRequestCreator")
                         .DependsOn(named<HttpRequestCreator>("DefaultHttpRequestCreator")));
    context.Register(bind<HttpRequestCreator, StagingHttpRequestCreator>("StagingHttpRequestCreator")
                         .DependsOn(named<HttpRequestCreator>("RemoteHttpRequestCreator")));
    context.Register(bind<HttpClient, nerwork::KAVHttpClient>("KAVHttpClient")
                         .DependsOn(named<HttpRequestCreator>("DefaultHttpRequestCreator")));
}

void registerAssetAccessors(TarvoContext& context) {
    context.Register(
        bind<AssetAccessor, RemoteAssetAccessor>("RemoteAssetAccessor").DependsOn(named<HttpClient>("KAVHttpClient")));
    context.Register(Bindings::ForType<AssetAccessor>("DiskAssetAccessor")
                         .AndForType<DiskAssetAccessor>()
                         .ImplementedBy<DiskAssetAccessor>()
                         .DependsOn(named("fallbackAccessor", "RemoteAssetAccessor"))
                         .MakeDefault());
}

void registerRepositories(TarvoContext& context) {
    context.Register(bind<KAVRepository, DefaultKAVRepository>("FirstKAVRepository")
                         .DependsOn(named<JSONAccessor>("StoringJSONAccessor")));
    context.Register(bind<KAVRepository, DependenciesManagementKAVRepository>("DefaultKAVRepository")
                         .DependsOn(named<KAVRepository>("FirstKAVRepository"))
                         .DependsOn(named("jsonAccessor", "DiskJSONAccessor")));
    context.Register(bind<KAVRepository, MemoryKAVRepository>("MemoryKAVRepository")
                         .DependsOn(named<KAVRepository>("DefaultKAVRepository")));
    context.Register(Bindings::ForType<model::KAVDataRepository>()
                         .AndForType<model::DefaultKAVDataRepository>()
                         .ImplementedBy<model::DefaultKAVDataRepository>()
                         .DependsOn(named<KAVRepository>("MemoryKAVRepository")));
}

}  // namespace

void JSONAccessorContextRegister::Register(TarvoContext& context) const {
    RegisterCommon(context);
    RegisterForOther(context);
}

void JSONAccessorContextRegister::RegisterCommon(TarvoContext& context) const {
    context.Register(bind<JSONAccessor, EmbeddedJSONAccessor>("EmbeddedJSONAccessor"));
    context.Register(bind<JSONAccessor, RemoteJSONAccessor>("RemoteJSONAccessor")
                         .DependsOn(named<HttpClient>("KAVHttpClient"))
                         .DependsOn(named("lateFleetStore", "DiskJSONAccessor")));
    context.Register(bind<JSONAccessor, StoringJSONAccessor>("StoringJSONAccessor")
                         .DependsOn(named("accessor", "MainJSONAccessor"))
                         .DependsOn(named("writeAccessor", "DiskJSONAccessor")));
    context.Register(Bindings::ForType<JSONAccessor>("DiskJSONAccessor")
                         .AndForType<WriteableJSONAccessor>()
                         .ImplementedBy<DiskJSONAccessor>());
}

void JSONAccessorContextRegister::RegisterForOther(TarvoContext& context) const {
    const auto sources = [&context] {
        return std::vector{context.Resolve<JSONAccessor>("RemoteJSONAccessor"),
                           context.Resolve<JSONAccessor>("DiskJSONAccessor"),
                           context.Resolve<JSONAccessor>("EmbeddedJSONAccessor")};
    };
    context.Register(bind<JSONAccessor, PrioritizeJSONAccessor>("MainJSONAccessor")
                         .DependsOn(Dependencies::ForName("accessors").ResolveByFactory(sources)));
}

void registerContentSources(TarvoContext& context, const std::shared_ptr<config::KAVServerConfig>& serverConfig) {
    context.Register(bind<ResourceAccessor, EngineResourceAccessor>());
    context.Register(Bindings::ForType<config::KAVLocalDataTimeInfo>().ImplementedByInstance(serverConfig));
    context.Register(Bindings::ForConcreteType<KAVServerAccessor>());
    context.Register(bind<localCache::LocalCache, localCache::DiskLocalCache>().DependsOn(
        Dependencies::ForName("basePath").ResolveByValue(engine::platform().persistentDataFolder + "/")));
    context.Register(bind<UserPreferenceService, DefaultUserPreferenceService>());
    context.Register(Bindings::ForType<config::KAVServiceUrlsProvider>().ImplementedByInstance(serverConfig));
}

void registerFootprintJpegConverter(TarvoContext& context) {
    const engine::Platform& platform = engine::platform();
    context.Register(Bindings::ForType<FootprintJpegConverterService>().ImplementedBy(converterOf(platform)));
    if (platform.id == engine::PlatformId::Android)
        platform.classBridge->add(AndroidFootprintJpegConverterService::standIn());
}

void registerContentAccess(TarvoContext& context, engine::Component& host) {
    registerResourceAccessors(context, host);
    registerAssemblers(context);
    registerHttpClient(context);
    registerAssetAccessors(context);
    registerRepositories(context);
}

}  // namespace kav::services::kavResourceAccessor
