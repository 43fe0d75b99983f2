/*
 * Reads tables of labels into layers by size and passes each camera move on to the layers. Every
 * table brings its own set of layers, and a row goes to the first of them whose limit exceeds the
 * label's width. All tables must be added, and prepare called, before camera moves are handled,
 * because the layers depend on sorted labels. The labels are shared, so changes made through
 * getLabels reach the ones on display.
 */
#include "view/globe/labels/earth_labels_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/encoding.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"
#include "services/icons/earth_icon_manager.h"
#include "view/globe/camera/camera_position_controller.h"

namespace kav::view::orbitalPage::earth {

using LayerParameters = EarthLabelsLayer::LayerParameters;

namespace {

/// UTF-8, unless a byte-order mark says otherwise.
std::string textOf(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The first mark begins with the third.
    static constexpr std::pair<std::string_view, const char*> MARKS[] = {{"\xFF\xFE\0\0"sv, "UTF-32LE"},
                                                                         {"\0\0\xFE\xFF"sv, "UTF-32BE"},
                                                                         {"\xFF\xFE", "UTF-16LE"},
                                                                         {"\xFE\xFF", "UTF-16BE"}};
    // The first match wins, so the longer UTF-32LE mark has to be tried before the UTF-16LE one
    // that it starts with. The mark is cut off before decoding.
    for (const auto& [mark, encoding] : MARKS)
        if (bytes.starts_with(mark)) return core::Encoding(encoding).textOf(bytes.substr(mark.size()));
    // A UTF-8 mark is not in the table and stays in the text, where it falls in the first line,
    // which addLabelsFromFile skips.
    return std::string(bytes);
}

void addLabel(std::string_view line, EarthIconType iconType, std::span<EarthLabelsLayer> layers) {
    // The fields are name, longitude, latitude, width and an optional display mode.
    const std::vector<std::string> fields = core::split(line, '\t');
    if (fields.size() < 4) throw core::FormatError("A label has at least four fields");
    const auto lon = core::parse<float>(fields[1]);
    const auto lat = core::parse<float>(fields[2]);
    const auto countryWidth = core::parse<float>(fields[3]);
    // The number is the enumerator's position: 0 is HIDDEN, 1 NORMAL and 2 TEXT_ON_LEFT.
    const auto displayMode = fields.size() > 4 ? static_cast<EarthLabel::DisplayMode>(core::parse<int>(fields[4]))
                                               : EarthLabel::DisplayMode::NORMAL;
    // Needs the layers in ascending order of limit. With limits 5, 10 and 20, a width of 5 goes to
    // the layer of 10, as the comparison is strict, and a width of 20 or more goes to none.
    for (EarthLabelsLayer& layer : layers)
        if (layer.maxCountryWidth() > countryWidth)
            return layer.addLabel(fields[0], lon, lat, iconType, countryWidth, displayMode);
}

}  // namespace

void EarthLabelsManager::describe(tarvo::Description<EarthLabelsManager>& type) {
    type.injectionMethod(&EarthLabelsManager::setup, "cameraPositionController", "earthIconManager");
}

void EarthLabelsManager::setup(camera::CameraPositionController& cameraPositionController,
                               std::shared_ptr<EarthIconManager> earthIconManager) {
    _earthIconManager = std::move(earthIconManager);
    // Subscribed after the icon manager is stored, since the handler dereferences it.
    cameraPositionController.cameraMoved.add(this, &EarthLabelsManager::camera_onCameraMoved);
}

void EarthLabelsManager::addLabelsFromFile(std::string_view table, EarthIconType iconType,
                                           std::span<const LayerParameters> layerParameters) {
    for (const LayerParameters& parameters : layerParameters) _layers.emplace_back(parameters);
    // Taken only after the loop, because growing the vector can move its elements. It covers just
    // the layers of this table, so the sort leaves those of earlier tables alone.
    const auto layers = std::span(_layers).last(layerParameters.size());
    std::sort(layers.begin(), layers.end(),
              [](const auto& a, const auto& b) { return a.maxCountryWidth() < b.maxCountryWidth(); });

    const std::vector<std::string> lines = core::splitLines(textOf(table));
    // Starts at 1 to skip the heading line.
    for (size_t i = 1; i < lines.size(); ++i) {
        try {
            addLabel(lines[i], iconType, layers);
        } catch (const core::Error&) {
            // The number counts from 0 at the first line after the heading, and the cause is kept
            // as a nested exception. Rows before the failing one have already been added.
            throw core::FormatError(fmt::format("Error at line {} : {}", i - 1, lines[i]), std::current_exception());
        }
    }
}

void EarthLabelsManager::prepare() {
    for (EarthLabelsLayer& layer : _layers) layer.prepare();
}

EarthLabels EarthLabelsManager::getLabels(EarthIconType iconType) const {
    EarthLabels labels;
    for (const EarthLabelsLayer& layer : _layers)
        for (EarthLabelPtr& label : layer.getLabels(iconType)) labels.push_back(std::move(label));
    return labels;
}

void EarthLabelsManager::camera_onCameraMoved(const camera::CameraMovedNotifier& camera) {
    // Each layer decides for itself, by its own minimum zoom and sector width, what this move
    // changes.
    for (EarthLabelsLayer& layer : _layers)
        layer.update(camera.longitude(), camera.latitude(), camera.zoomLevel(), *_earthIconManager);
}

}  // namespace kav::view::orbitalPage::earth
