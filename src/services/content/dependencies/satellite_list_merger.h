#pragma once

#include "services/content/dependencies/satellites_dependencies.h"
#include "services/content/kav_resource_accessor.h"

namespace kav::services::kavResourceAccessor::satelliteDependency {

/// Cuts out of a text what stands at the "{0}" of a pattern.
class ResourceIdExtractor {
public:
    explicit ResourceIdExtractor(const std::string& pattern);

    /// Throws FormatError when the text is not of the pattern.
    std::string parseId(const std::string& text) const;

private:
    std::string _prefix;
    std::string _suffix;
};

/// Folds the server's satellites into the stored list. Their footprints' URLs, which must be those of the deployment's
/// asset server, become cache paths, and the files pending dependencies.
class SatelliteListMerger {
public:
    SatelliteListMerger(std::shared_ptr<WritableKAVResourceAccessor> localKavResourceAccessor,
                        std::shared_ptr<halcyra::preferences::UserPreferenceService> userPreferenceService);

    /// Stores the merged list and returns it. Throws, and stores nothing, when a text or a URL does not read.
    std::string mergeSatellites(std::string_view localJson, std::string_view remoteJson);

    const std::shared_ptr<SatellitesDependencies>& dependencies() const { return _dependencies; }

private:
    void addDependenciesOf(const model::Satellite& satellite);
    void addDependency(model::FootprintResource& resource, const ResourceIdExtractor& extractor,
                       std::string_view pathFormat);

    std::shared_ptr<WritableKAVResourceAccessor> _localKavResourceAccessor;
    std::shared_ptr<SatellitesDependencies> _dependencies;
    ResourceIdExtractor _geoJsonIdExtractor;
    ResourceIdExtractor _imageIdExtractor;
    ResourceIdExtractor _thumbnailIdExtractor;
};

}  // namespace kav::services::kavResourceAccessor::satelliteDependency
