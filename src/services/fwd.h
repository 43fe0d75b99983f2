#pragma once

/// The services by name alone, for the headers that only hold them. A few live below `services/`, in
/// `infrastructure/` (the task queues and the log mailer), or above it, in `ui/components` (the keyboards) and
/// `view/globe` (the panels hung on icons and the globe's touch layer): their names are here all the same, since
/// their users need nothing more. The fleet's repository keeps the model's namespace.
namespace kav::model::inline satellites {
class KAVDataRepository;
}

namespace kav::services {

namespace analytics {
class AnalyticsService;
}

namespace earthIconManager {
class EarthIconManager;
class EarthIconAttachedPanelsService;
class DefaultEarthIconAttachedPanelsService;
}  // namespace earthIconManager

namespace inputs {
class EarthInteractionLayer;
}

namespace kavResourceAccessor {
class AssetAccessor;
class KAVResourceAccessor;
namespace config {
class KAVServerConfig;
}
namespace localCache {
class LocalCache;
}
}  // namespace kavResourceAccessor

namespace logging {
class LoggingMailService;
}

namespace panels {
class PanelsService;
}

namespace path {
class PathService;
class PathServiceFilters;
}  // namespace path

namespace search {
class SearchService;
}

namespace selectionService {
class SelectedFootprints;
class SelectionService;
}  // namespace selectionService

namespace staticMarkers {
class StaticMarkersService;
}

namespace task {
class TaskExecutorService;
class StartupTaskExecutorService;
}  // namespace task

namespace virtualKeyboard {
class KeyboardService;
}

}  // namespace kav::services
