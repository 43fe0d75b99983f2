/*
 * Keeps the queue of files still to be fetched and mirrors it in the user preferences as text, one
 * "path,url" line for each file. The constructor fills the queue from the saved text. Additions
 * change only memory until the owner finishes them, while each outcome of a download is saved at
 * once. Failed files stay out of the queue but in the saved text, so the next load queues them
 * again.
 */
#include "services/content/dependencies/satellites_dependencies.h"

#include <algorithm>

#include "core/text.h"
#include "infrastructure/logging/logger.h"

namespace kav::services::kavResourceAccessor::satelliteDependency {

namespace {

using Dependency = SatellitesDependencies::SatellitesDependency;

auto& logger = halcyra::logging::LogManager::GetLogger<SatellitesDependencies>();

auto hasPath(const std::string& localPath) {
    // The lambda refers to the caller's string, so it may be used only while that string lives.
    return [&localPath](const Dependency& dependency) { return dependency.localPath == localPath; };
}

// A known path keeps its place in the queue and takes only the new URL, so there is one entry per
// path in a list.
void put(std::vector<Dependency>& list, const Dependency& dependency) {
    const auto known = std::find_if(list.begin(), list.end(), hasPath(dependency.localPath));
    if (known == list.end())
        list.push_back(dependency);
    else
        *known = dependency;
}

}  // namespace

SatellitesDependencies::SatellitesDependencies(
    std::shared_ptr<halcyra::preferences::UserPreferenceService> userPreferenceService)
    : _userPreferenceService(std::move(userPreferenceService)) {
    loadPendingDependencies();
}

void SatellitesDependencies::add(const std::string& localPath, const std::string& remoteUrl) {
    put(_dependencies, {localPath, remoteUrl});
}

// The id is the local path, the same key that `put` goes by.
std::optional<Dependency> SatellitesDependencies::tryGetDependency(const std::string& id) const {
    const auto found = std::find_if(_dependencies.begin(), _dependencies.end(), hasPath(id));
    return found == _dependencies.end() ? std::nullopt : std::optional(*found);
}

void SatellitesDependencies::markDownloaded(const Dependency& dependency) {
    std::erase_if(_dependencies, hasPath(dependency.localPath));
    savePendingDependencies();
}

void SatellitesDependencies::markInError(const Dependency& dependency) {
    std::erase_if(_dependencies, hasPath(dependency.localPath));
    // The accessors hand out copies, so an entry got from them is still valid here after the erase
    // above.
    put(_inErrorDependencies, dependency);
    savePendingDependencies();
}

void SatellitesDependencies::loadPendingDependencies() {
    const auto saved = _userPreferenceService->LoadString(PENDING_DEPENDENCIES_KEY);
    if (!saved) return;
    // Only the first comma separates, so a URL may hold commas but a path may not:
    // "a.json,u?x=1,2" gives "a.json" and "u?x=1,2". A line without a comma is skipped.
    for (const std::string& line : core::split(*saved, '\n'))
        if (const size_t comma = line.find(','); comma != std::string::npos)
            add(line.substr(0, comma), line.substr(comma + 1));
    logger.Debug("{0} dependency to download loaded", Count());
}

void SatellitesDependencies::savePendingDependencies() {
    std::vector<std::string> lines;
    // The pending ones come first, so after a restart the failed ones are tried behind them.
    for (const auto* list : {&_dependencies, &_inErrorDependencies})
        for (const Dependency& dependency : *list) lines.push_back(dependency.localPath + "," + dependency.remoteUrl);
    _userPreferenceService->SaveValue(PENDING_DEPENDENCIES_KEY, core::join(lines, "\n"));
    logger.Debug("{0} dependency to download saved", Count());
}

}  // namespace kav::services::kavResourceAccessor::satelliteDependency
