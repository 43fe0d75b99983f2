/*
 * Wires the panel's three buttons: one closes it, the other two log an analytics event and then
 * open their address. The service comes in through setup(), which has to run before a link is
 * followed, since follow() dereferences it. With s_disableButtons set, show() takes both links
 * away.
 */
#include "ui/screen/about/about_us_panel.h"

#include "engine/ui/controls/button.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/components/common/external_communication_helper.h"

namespace kav::ui::screen::aboutUs {

void AboutUsPanel::describe(tarvo::Description<AboutUsPanel>& type) {
    type.injectionMethod(&AboutUsPanel::setup, "analyticsService");
}

void AboutUsPanel::setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _analyticsService = std::move(analyticsService);
}

void AboutUsPanel::onCreated() {
    _closeButton->clicked.add(this, &ToolPanel::fireCloseEvent);
    _mailButton->clicked.add(this, [this] { follow(_mailToUrl, "main_screen_aboutus_option_contactus_clicked"); });
    _webSiteButton->clicked.add(this, [this] { follow(_webSiteUrl, "main_screen_aboutus_option_website_clicked"); });
}

void AboutUsPanel::follow(const std::string& url, const std::string& analyticsEvent) const {
    kav::utils::AnalyticsServiceHelper::logEvent(*_analyticsService, analyticsEvent);
    kav::utils::ExternalCommunicationHelper::openUrl(url);
}

void AboutUsPanel::show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) {
    AnimatedToolPanel::show(animationStartPosition, useHorizontalLinks);
    // Tested at each opening, so the flag still counts when it is set after the panel was made.
    // Nothing in this class turns the links on again, so clearing the flag does not bring them
    // back.
    if (s_disableButtons) removeButtons();
}

void AboutUsPanel::removeButtons() {
    _mailButton->object().setActive(false);
    _webSiteButton->object().setActive(false);
}

}  // namespace kav::ui::screen::aboutUs
