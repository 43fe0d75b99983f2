#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"
#include "services/fwd.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace kav::ui::screen::officePanel {

struct OfficeContentPanelValues {
    engine::Handle<engine::Text> _content;
    engine::Handle<engine::Button> _callButton;
};

/// An office's address and numbers, and a button that calls it; in both layouts.
class OfficeContentPanel final : public engine::Component, private OfficeContentPanelValues {
public:
    using Values = OfficeContentPanelValues;
    explicit OfficeContentPanel(Values values) : Values(std::move(values)) {}

    /// For the panel that holds this one to call.
    void setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    /// With null the text stays, for the panel to fade out with, but the button calls nobody.
    void setOffice(model::OfficePtr office);

private:
    void onCreated() override;
    void call() const;

    model::OfficePtr _office;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
};

}  // namespace kav::ui::screen::officePanel
