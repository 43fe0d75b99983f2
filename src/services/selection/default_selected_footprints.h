/*
 * Holds the footprint selection in memory, as a list and a set of failures, for
 * `DefaultSelectionService` to own and hand out by reference.
 */
#pragma once

#include <set>

#include "services/selection/selection_service.h"

namespace kav::services::selectionService {

class DefaultSelectedFootprints final : public SelectedFootprints {
public:
    const std::vector<model::FootprintInfoPtr>& selectedFootprints() const override { return _selectedFootprints; }
    int count() const override { return static_cast<int>(_selectedFootprints.size()); }
    void addSelectedFootprint(model::FootprintInfoPtr footprint) override;
    void removeSelectedFootprint(model::FootprintInfoPtr footprint) override;
    void setSingleFootprintSelection(model::FootprintInfoPtr footprint) override;
    void failSelectedFootprint(model::FootprintInfoPtr footprint) override;
    void deselectAllFootprints() override;
    bool isSelected(const model::FootprintInfoPtr& footprint) const override;
    bool hasFailed(const model::FootprintInfoPtr& footprint) const override;

private:
    // May hold the same footprint twice, and `count` then counts both.
    std::vector<model::FootprintInfoPtr> _selectedFootprints;
    // Leaving the selection does not clear a footprint's mark here; adding it again does.
    std::set<model::FootprintInfoPtr> _failedFootprints;
};

}  // namespace kav::services::selectionService
