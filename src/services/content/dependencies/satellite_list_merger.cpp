#include "services/content/dependencies/satellite_list_merger.h"

#include <algorithm>

#include "infrastructure/logging/logger.h"
#include "model/json/json_serializer.h"
#include "model/satellites/satellite.h"
#include "model/settings/deployment.h"
#include "services/content/network/content_urls.h"

namespace kav::services::kavResourceAccessor::satelliteDependency {

using model::SatellitePtr;

namespace {

const std::string PLACEHOLDER = "{0}";

auto& logger = halcyra::logging::LogManager::GetLogger<SatelliteListMerger>();

std::vector<SatellitePtr> readSatellites(std::string_view json) {
    const auto satellites = utils::JsonSerializer::Deserialize<std::vector<SatellitePtr>>(json);
    if (!satellites) throw core::FormatError("The text is not a list of satellites");
    return *satellites;
}

}  // namespace

ResourceIdExtractor::ResourceIdExtractor(const std::string& pattern) {
    const size_t place = pattern.find(PLACEHOLDER);
    if (place == std::string::npos) throw core::ArgumentError("The pattern has no {0} : " + pattern);
    _prefix = pattern.substr(0, place);
    _suffix = pattern.substr(place + PLACEHOLDER.size());
}

std::string ResourceIdExtractor::parseId(const std::string& text) const {
    const size_t around = _prefix.size() + _suffix.size();
    if (text.size() < around || !text.starts_with(_prefix) || !text.ends_with(_suffix))
        throw core::FormatError(
            fmt::format("Supported format '{0}', expected : '{1}'", text, _prefix + PLACEHOLDER + _suffix));
    return text.substr(_prefix.size(), text.size() - around);
}

SatelliteListMerger::SatelliteListMerger(
    std::shared_ptr<WritableKAVResourceAccessor> localKavResourceAccessor,
    std::shared_ptr<halcyra::preferences::UserPreferenceService> userPreferenceService)
    : _localKavResourceAccessor(std::move(localKavResourceAccessor)),
      _dependencies(std::make_shared<SatellitesDependencies>(std::move(userPreferenceService))),
      _geoJsonIdExtractor(Deployment::current().assetServerUrl + "/uploads/geo_jsons/{0}.json"),
      _imageIdExtractor(Deployment::current().assetServerUrl + "/uploads/footprint_images/{0}"),
      _thumbnailIdExtractor(_imageIdExtractor) {}

std::string SatelliteListMerger::mergeSatellites(std::string_view localJson, std::string_view remoteJson) {
    std::vector<SatellitePtr> merged = readSatellites(localJson);
    const std::vector<SatellitePtr> modified = readSatellites(remoteJson);
    logger.Info("Modified satellite count : {0}", modified.size());

    for (const SatellitePtr& satellite : modified) {
        addDependenciesOf(*satellite);
        const auto known = std::find_if(merged.begin(), merged.end(),
                                        [&](const SatellitePtr& local) { return local->name == satellite->name; });
        if (known == merged.end())
            merged.push_back(satellite);
        else
            *known = satellite;
    }

    std::string json = utils::JsonSerializer::Serialize(merged);
    _localKavResourceAccessor->storeSatellitesJson(json);
    _dependencies->finishDependenciesAddition();
    return json;
}

void SatelliteListMerger::addDependenciesOf(const model::Satellite& satellite) {
    for (const model::FootprintInfoPtr& footprint : satellite.footprints) {
        if (footprint->geojson) addDependency(*footprint->geojson, _geoJsonIdExtractor, "data/json/{0}.json");
        if (footprint->image) addDependency(*footprint->image, _imageIdExtractor, "data/image/{0}.jpg");
        if (footprint->thumbnail)
            addDependency(*footprint->thumbnail, _thumbnailIdExtractor, "data/image/thumbnail_{0}.jpg");
    }
}

void SatelliteListMerger::addDependency(model::FootprintResource& resource, const ResourceIdExtractor& extractor,
                                        std::string_view pathFormat) {
    const std::string remoteUrl = urls::of(resource);
    const std::string localPath = core::formatText(pathFormat, extractor.parseId(remoteUrl));
    engine::console::log("Adding dependency : " + localPath);
    resource.url = localPath;
    _dependencies->add(localPath, remoteUrl);
}

}  // namespace kav::services::kavResourceAccessor::satelliteDependency
