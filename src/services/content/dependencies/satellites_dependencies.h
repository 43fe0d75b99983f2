#pragma once

#include <memory>
#include <vector>

#include "infrastructure/preferences/user_preference_service.h"

namespace kav::services::kavResourceAccessor::satelliteDependency {

/// The footprint files that have yet to be downloaded, in the order they were added, kept from one run to the next.
/// One that has failed is set aside until the next run.
class SatellitesDependencies {
public:
    static constexpr const char* PENDING_DEPENDENCIES_KEY = "pendingDependencies";

    struct SatellitesDependency {
        std::string localPath;
        std::string remoteUrl;

        std::string ToString() const { return localPath; }
    };

    explicit SatellitesDependencies(std::shared_ptr<halcyra::preferences::UserPreferenceService> userPreferenceService);

    /// Replaces an earlier URL of the same path. It is saved by `finishDependenciesAddition`.
    void add(const std::string& localPath, const std::string& remoteUrl);
    void finishDependenciesAddition() { savePendingDependencies(); }

    int Count() const { return static_cast<int>(_dependencies.size()); }
    bool isEmpty() const { return _dependencies.empty(); }
    /// Throws when none is pending.
    SatellitesDependency getNextDependency() const { return _dependencies.at(0); }
    std::optional<SatellitesDependency> tryGetDependency(const std::string& id) const;

    void markDownloaded(const SatellitesDependency& dependency);
    void markInError(const SatellitesDependency& dependency);

    void loadPendingDependencies();
    void savePendingDependencies();

private:
    std::shared_ptr<halcyra::preferences::UserPreferenceService> _userPreferenceService;
    std::vector<SatellitesDependency> _dependencies;
    std::vector<SatellitesDependency> _inErrorDependencies;
};

}  // namespace kav::services::kavResourceAccessor::satelliteDependency
