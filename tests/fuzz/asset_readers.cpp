/*
 * Feeds arbitrary bytes to the readers of images, borders, labels and language files, and then
 * uses what they return. Input that is refused leaves as an exception, while ensure states what
 * must hold for input that was accepted. Many results are dropped, because here it only matters
 * that the work can be done.
 */
#include <cmath>

#include "core/numbers.h"
#include "core/text.h"
#include "engine/image/codec.h"
#include "engine/image/resize.h"
#include "engine/scene/scene_object.h"
#include "engine/text/fonts.h"
#include "fuzz/entry_points.h"
#include "services/icons/earth_icon_manager.h"
#include "ui/components/i18n/localization_manager.h"
#include "view/globe/earth/borders_view_controller.h"
#include "view/globe/labels/earth_labels_manager.h"

namespace fuzz {

namespace earth = kav::view::orbitalPage::earth;
using kav::ui::utils::i18n::LocalizationManager;

namespace {

/// Those at which a footprint's thumbnail and picture are stored.
constexpr int STORED_SIDES[] = {126, 1024};

// The three layouts differ in wrapping, overflow, markup and fitting, so that one text takes
// several paths. Adding x and y lets one check cover both, as a NaN or an infinity in either
// carries into the sum. Only the first glyph of each layout is rasterised.
void layOut(const std::string& text) {
    using engine::TextOverflow;
    const engine::TextStyle markup{.font = engine::Font::Bold, .letterSpacing = 0.1f, .richText = true};
    const engine::Rect rect{0, 0, 90, 40};
    for (const engine::TextLayout& layout : {
             engine::TextLayout(text, {}, {.rect = rect, .overflow = TextOverflow::Ellipsis}),
             engine::TextLayout(text, {}, {.wrap = true, .overflow = TextOverflow::Truncate}),
             engine::TextLayout(text, markup,
                                {.rect = rect,
                                .anchor = engine::TextAnchor::MiddleCenter,
                                .wrap = true,
                                .overflow = TextOverflow::Ellipsis,
                                .bestFit = engine::BestFit{10, 13}}),
         }) {
        for (const engine::PlacedGlyph& glyph : layout.glyphs())
            ensure(std::isfinite(glyph.position.x + glyph.position.y), "a glyph has a place");
        if (!layout.glyphs().empty()) engine::Fonts::current().rasterise(layout.glyphs().front().id, 14, 0.25f, true);
    }
}

}  // namespace

void readImage(std::string_view file) {
    engine::jpegSize(file);
    engine::encodeJpeg(engine::resize(engine::decodeImage(file), 16, 16));
    // As the footprint converter reads a large map.
    engine::decodeImage(file, 16, 16);
}

// The text "300 200 3" makes a bitmap of 300 by 200 with three channels, which is then resized to
// both stored sides.
void readImageSize(std::string_view text) {
    const std::vector<std::string> numbers = core::split(text, ' ');
    if (numbers.size() != 3) throw core::FormatError("A size is three numbers");
    const engine::Bitmap picture(core::parse<int>(numbers[0]), core::parse<int>(numbers[1]),
                                 core::parse<int>(numbers[2]));
    for (const int side : STORED_SIDES) engine::resize(picture, side, side);
}

void readBorders(std::string_view file) {
    // The start has to fall in a tile, so latitude 90 itself is excluded; the other end need only
    // be finite. A NaN in the start fails too, since comparisons with it are false.
    for (const auto& [from, to] : earth::readBorders(file))
        ensure(std::abs(from.longitude) <= 180 && from.latitude >= -90 && from.latitude < 90 &&
                   std::isfinite(to.longitude + to.latitude),
               "a border starts in a tile and has an end");
}

void readLabels(std::string_view table) {
    earth::EarthLabelsManager labels;
    labels.addLabelsFromFile(table, earth::EarthIconType::CITY_NAME, earth::CITY_LAYERS);
    // The labels are prepared after the table is added and before they are asked for. Showing and
    // hiding use the same icon manager, which must end up with none visible.
    labels.prepare();

    earth::EarthIconManager icons;
    const earth::EarthLabels all = labels.getLabels(earth::EarthIconType::CITY_NAME);
    for (const earth::EarthLabelPtr& label : all) label->show(icons);
    for (const earth::EarthLabelPtr& label : all) label->hide(icons);
    ensure(icons.visibleIcons().empty(), "hidden labels leave no icon");
}

void readLanguage(std::string_view text) {
    engine::Engine::current().root().addChild("Language").add<LocalizationManager>(std::string(text));
    // The frame runs after the component is added and before its texts are asked for through the
    // static calls.
    engine::Engine::current().runFrame();
    for (const std::string& line : core::splitLines(text)) {
        // A line without an equals sign is taken whole as the key, because find then returns npos.
        const std::string key = core::trim(line.substr(0, line.find('=')));
        layOut(LocalizationManager::getText(key));
        attempt([&] { LocalizationManager::formatText(key, 7); });
    }
}

}  // namespace fuzz
