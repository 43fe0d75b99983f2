/*
 * Fills the address and description of a teleport, hides the containers that have nothing to show,
 * and cleans the description's tags on the way. The scrollbar is decided separately, frame by
 * frame, from the height that the layout then asks for.
 */
#include "ui/screen/sites/teleport_details_panel.h"

#include "core/text.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "model/places/teleport.h"
#include "ui/components/i18n/localization_manager.h"

namespace kav::ui::screen::officePanel {

namespace {

constexpr std::string_view LINE_BREAK = "<BR \\>";

bool isBlank(const model::OptionalText& text) {
    return !text || text->empty();
}

// Each round moves the text before the tag into the result and cuts it off together with the tag,
// so the search restarts on the rest. "A", the tag and "B" give "A", a newline and "B".
std::string withLineBreaks(std::string_view text) {
    std::string lines;
    for (size_t end = text.find(LINE_BREAK); end != std::string_view::npos; end = text.find(LINE_BREAK)) {
        lines += core::trim(text.substr(0, end)) + "\n";
        text.remove_prefix(end + LINE_BREAK.size());
    }
    return core::trim(lines + core::trim(text));
}

}  // namespace

void TeleportDetailsPanel::setTeleport(const model::Teleport& teleport) {
    _address->setText(getAdressOrNoDescriptionAvailable(teleport));
    _description->setText(formatDescription(teleport.description).value_or(""));

    // Read from the text just set, so the notice for a teleport without any details counts as an
    // address and keeps its container visible.
    const bool hasAddress = !_address->text().empty();
    const bool hasDescription = !isBlank(teleport.description);
    _addressContainer->object().setActive(hasAddress);
    _descriptionContainer->object().setActive(hasDescription);
    _addressDescriptionSeparator->object().setActive(hasAddress && hasDescription);
    _maxHeightLayout->setDirty();
    _scrollablePanel->setDirty();
}

bool TeleportDetailsPanel::isEmpty() const {
    return !_panel->object().activeSelf();
}

model::OptionalText TeleportDetailsPanel::formatDescription(const model::OptionalText& description) {
    if (!description) return std::nullopt;

    std::string text = *description;
    // An image is cut only at the very start, and only if its tag is closed.
    if (const size_t tagEnd = text.find('>'); text.starts_with("<img") && tagEnd != std::string::npos)
        text.erase(0, tagEnd + 1);
    // Raw line ends go first, so the breaks in the result come from the break tags that
    // withLineBreaks handles.
    text = core::replaceAll(core::replaceAll(text, "\r\n", ""), "<li>", "•");
    for (const char* tag : {"</li>", "<ul>", "</ul>"}) text = core::replaceAll(text, tag, "");
    return withLineBreaks(text);
}

std::string TeleportDetailsPanel::getAdressOrNoDescriptionAvailable(const model::Teleport& teleport) {
    if (isBlank(teleport.address) && isBlank(teleport.description))
        return ui::utils::i18n::LocalizationManager::getText("teleportPanel.noAddressAvailable");
    return teleport.address.value_or("");
}

void TeleportDetailsPanel::onFrame() {
    // A preferred height of 300 under a maximum of 250 shows the scrollbar; with a maximum of 0
    // and a rectangle 400 high it is hidden. Equal heights show it.
    const float limit = _maxHeightLayout->maxHeight() != 0 ? _maxHeightLayout->maxHeight() : rect().height();
    _scrollbar->object().setActive(_scrollablePanel->preferredHeight() >= limit);
}

}  // namespace kav::ui::screen::officePanel
