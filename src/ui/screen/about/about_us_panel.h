#pragma once

#include "infrastructure/container/description.h"
#include "services/fwd.h"
#include "ui/screen/toolbar/tool_panel.h"

namespace engine {
class Button;
}

namespace kav::ui::screen::aboutUs {

struct AboutUsPanelValues {
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Button> _mailButton;
    engine::Handle<engine::Button> _webSiteButton;
    std::string _mailToUrl;
    std::string _webSiteUrl;
};

/// The operator's presentation, with a link to write to it and one to its website.
class AboutUsPanel final : public AnimatedToolPanel, private AboutUsPanelValues {
public:
    using Values = AboutUsPanelValues;
    explicit AboutUsPanel(Values values) : AnimatedToolPanel(PanelId::ABOUT_US), Values(std::move(values)) {}

    /// The panel opens without its links, which would lead a visitor out of the exhibit.
    static inline bool s_disableButtons = false;

    static void describe(tarvo::Description<AboutUsPanel>& type);
    void setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) override;
    void removeButtons();

private:
    void onCreated() override;
    void follow(const std::string& url, const std::string& analyticsEvent) const;

    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
};

}  // namespace kav::ui::screen::aboutUs
