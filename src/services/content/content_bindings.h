#pragma once

#include <memory>

#include "services/fwd.h"

namespace engine {
class Component;
}

namespace tarvo {
class TarvoContext;
}

/// The content's share of the root container, in the order of its registration. Nothing is created here. Before
/// anything is resolved, the context must also bind `RoutineExecutor`, `WWWHttpService` and an unnamed `HttpClient`.
namespace kav::services::kavResourceAccessor {

/// The chain of JSON accessors.
class JSONAccessorContextRegister {
public:
    void Register(tarvo::TarvoContext& context) const;
    /// The three sources, and the accessor that stores.
    void RegisterCommon(tarvo::TarvoContext& context) const;
    /// The order in which the sources are asked.
    void RegisterForOther(tarvo::TarvoContext& context) const;
};

/// The package, the server, the disk cache and the preferences.
void registerContentSources(tarvo::TarvoContext& context, const std::shared_ptr<config::KAVServerConfig>& serverConfig);

/// The converter of the engine's platform. Throws InvalidOperationError on a platform that has none.
void registerFootprintJpegConverter(tarvo::TarvoContext& context);

/// Everything from the resource accessors up to `KAVDataRepository`. `host` runs routines for as long as the context
/// is used.
void registerContentAccess(tarvo::TarvoContext& context, engine::Component& host);

}  // namespace kav::services::kavResourceAccessor
