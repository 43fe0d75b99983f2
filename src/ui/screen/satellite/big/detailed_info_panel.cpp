/*
 * Writes a satellite's data into the text fields and hands the satellite on to the channels panel,
 * which loads its logos by itself. setSatellite does all the filling in one go; the helpers above
 * it turn lists, dates and missing values into text.
 */
#include "ui/screen/satellite/big/detailed_info_panel.h"

#include <array>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/components/i18n/localization_manager.h"

namespace kav::ui::screen::satellitePanel {

using core::toText;
using model::Band;
using model::Satellite;

namespace {

constexpr const char* NOT_AVAILABLE = "N/A";

// Joins the descriptions with commas. The first item is known by its address, which is that of the
// vector's data, so it gets no comma before it: two items give "A, B", and an empty vector gives
// an empty string. The describe function has to return a std::string, as two plain character
// pointers cannot be added.
template <class T, class Describe>
std::string listOf(const std::vector<T>& items, Describe describe) {
    std::string text;
    for (const T& item : items) text += (&item == items.data() ? "" : ", ") + describe(item);
    return text;
}

// An empty description is replaced by a localized note, so the field does not stay blank.
std::string descriptionOf(const Satellite& satellite) {
    const std::string text = toText(satellite.description);
    return text.empty() ? ui::utils::i18n::LocalizationManager::getText("bigSatellitePanel.noDescription") : text;
}

// A ready-made date text wins over the computed date. The date is read only when that text is
// empty, and a FormatError on the way ends in "N/A" instead of stopping setSatellite halfway.
std::string launchDateOf(const Satellite& satellite) {
    if (std::string text = toText(satellite.launch_date_text); !text.empty()) return text;
    try {
        return DetailedInfoPanel::formatTimestamp(satellite.getLaunchDate());
    } catch (const core::FormatError&) {
        return NOT_AVAILABLE;
    }
}

}  // namespace

void DetailedInfoPanel::describe(tarvo::Description<DetailedInfoPanel>& type) {
    type.autoInject(&DetailedInfoPanel::_channelsPanel, "_channelsPanel");
}

void DetailedInfoPanel::setSatellite(const model::SatellitePtr& satellite) {
    const Satellite& shown = core::required(satellite, "The satellite");
    _orbitalPostionText->setText(shown.formatCompleteOrbitalPosition());
    _coverageText->setText(listOf(shown.coverage_areas, [](const auto& area) { return toText(area.title); }));
    _descriptionText->setText(descriptionOf(shown));
    _launchDateText->setText(launchDateOf(shown));
    // A value below 1 is taken as unknown.
    _designLifeText->setText(shown.design_life < 1 ? NOT_AVAILABLE : std::to_string(shown.design_life) + " years");
    _polarisationText->setText(
        listOf(shown.bands, [](const Band& band) { return toText(band.title) + ": " + toText(band.polarization); }));
    _launchVehicleText->setText(toText(shown.launch_vehicle));
    _manufacturerText->setText(toText(shown.manufacturer));
    _transpondersText->setText(GenerateTransponderText(shown));
    _channelsPanel->setSatellite(satellite);
    // The position is normalized, with 1 at the top. Without this the new satellite would appear
    // at the place to which the last one was scrolled.
    if (_scrollView) _scrollView->setVerticalNormalizedPosition(1);
}

std::string DetailedInfoPanel::formatTimestamp(model::CalendarDate timestamp) {
    constexpr std::array MONTHS = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1 and the table from 0, so month 3 reads index 2, "March". The day is
    // padded to two digits and the year to four.
    return fmt::format("{:02} {} {:04}", timestamp.day, MONTHS.at(timestamp.month - 1), timestamp.year);
}

std::string DetailedInfoPanel::GenerateTransponderText(const Satellite& satellite) {
    return listOf(satellite.bands, [](const Band& band) {
        // The parentheses around the condition are needed, since + binds tighter than ?:. A band
        // without an hts value ends after its transponders.
        return toText(band.title) + ": " + toText(band.transponders) + (band.hts ? " (HTS: " + *band.hts + ")" : "");
    });
}

}  // namespace kav::ui::screen::satellitePanel
