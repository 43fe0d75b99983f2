#pragma once

#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/container/description.h"
#include "services/panels/panels_service.h"

namespace kav::services::panels {

/// Also counts each opening of a panel that `PANELS` says is counted as an analytics event.
class DefaultPanelsService final : public PanelsService {
public:
    explicit DefaultPanelsService(std::shared_ptr<analytics::AnalyticsService> analyticsService)
        : _analyticsService(std::move(analyticsService)) {}
    static void describe(tarvo::Description<DefaultPanelsService>& type);

    void openPanel(PanelId panelId) override;
    void closePanel(PanelId panelId) override;
    void closeAll() override { openPanel(PanelId::NONE); }
    void resetAll() override { onReset.raise(); }
    PanelId visiblePanel() const override { return _openPanel; }

private:
    PanelId _openPanel = PanelId::NONE;
    std::shared_ptr<analytics::AnalyticsService> _analyticsService;
};

}  // namespace kav::services::panels
