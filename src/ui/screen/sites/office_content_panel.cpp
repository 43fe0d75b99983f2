/*
 * Builds one text from an office's address, phone and fax, and turns a click on the call button
 * into a telephone link. The office set last serves both the text and the call. Analytics must be
 * handed over through setup before a click with an office set, because the call logs through it.
 */
#include "ui/screen/sites/office_content_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "model/places/office.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/components/common/external_communication_helper.h"

namespace kav::ui::screen::officePanel {

namespace {

/// The number comes from the server, and must bring neither parameters nor a dialler's control codes into the link.
std::string telephoneLink(std::string number) {
    constexpr std::string_view ALLOWED = "0123456789+-.()";
    // Drops every character outside the list, spaces included: "+1 (555) 010*#" becomes
    // "tel:+1(555)010".
    std::erase_if(number, [&](char character) { return ALLOWED.find(character) == std::string_view::npos; });
    return "tel:" + number;
}

}  // namespace

void OfficeContentPanel::setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _analyticsService = std::move(analyticsService);
}

void OfficeContentPanel::onCreated() {
    _callButton->clicked.add(this, &OfficeContentPanel::call);
}

void OfficeContentPanel::setOffice(model::OfficePtr office) {
    _office = std::move(office);
    if (!_office) return;

    std::string text = _office->google_address.value_or("");
    // A missing phone or fax leaves out its label as well.
    if (_office->phone) text += "\n\nPhone: " + *_office->phone;
    if (_office->fax) text += "\nFax: " + *_office->fax;
    _content->setText(std::move(text));
}

void OfficeContentPanel::call() const {
    // The button stays connected after the office is cleared, so a late click has to end here.
    if (!_office) return;
    kav::utils::AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_office_callus_clicked",
                                                 _office->name);
    kav::utils::ExternalCommunicationHelper::openUrl(telephoneLink(_office->phone.value_or("")));
}

}  // namespace kav::ui::screen::officePanel
