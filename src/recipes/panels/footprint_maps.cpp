#include <algorithm>

#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"
#include "engine/ui/raw_image.h"
#include "recipes/panels/satellite_content.h"
#include "recipes/widgets/lists.h"
#include "ui/components/animations/rotator.h"
#include "ui/components/layout/map_and_list_layout.h"

namespace kav::recipes {

namespace {

using ui::screen::satellitePanel::Footprint2DThumbnailListItem;

constexpr float THUMBNAIL = 56;
constexpr float THUMBNAIL_MARGIN = 10;
// 56 + 2 * 10 = 76 units, so that the tile has the same margin above and below as on its left.
constexpr float THUMBNAIL_ROW = THUMBNAIL + 2 * THUMBNAIL_MARGIN;
constexpr float TITLE_HEIGHT = 36;

// Reads and decodes the file at each call: "map-missing" comes from `sprites/map-missing.png`.
// Nothing is cached here, so every panel built gets textures of its own.
std::shared_ptr<Texture> picture(const std::string& sprite) {
    return std::make_shared<Texture>(decodeImage(resources().read("sprites/" + sprite + ".png")),
                                     TextureOptions{.mipmaps = true, .readable = false}, sprite);
}

ListElementTemplate& thumbnailRow(SceneObject& parent) {
    SceneObject& root = withHeight(parent.addRect("thumbnail row"), THUMBNAIL_ROW);
    root.rect().setAnchoring(alongEdge(Edge::Top, THUMBNAIL_ROW));
    rule(root, Edge::Bottom);
    SceneObject& highlight = overlay(root, "highlight");
    paint(highlight, theme::ACCENT.withAlpha(0.16f));
    paint(placed(highlight.addRect("bar"), alongEdge(Edge::Left, 3)), theme::ACCENT);
    root.add<Selectable>(glowWhenPressed(root));

    SceneObject& tile = placed(root.addRect("tile"), pinned({0, 0.5f}, Vector2(THUMBNAIL), {THUMBNAIL_MARGIN, 0}));
    paint(tile, theme::RAISED);
    // Made before the thumbnail so that it lies beneath the picture, which covers the whole tile.
    icon(tile, "image", theme::QUIET.withAlpha(0.5f));
    RawImage& thumbnail = overlay(tile, "thumbnail").add<RawImage>({.fit = TextureFit::Cover});
    frame(tile);

    Text& title = label(root);
    // Begins 76 + 4 = 80 units from the left, clear of the tile and its margins.
    placed(title.object(), stretched({.left = THUMBNAIL_ROW + 4, .right = 12, .top = 8, .bottom = 8}));
    return root.add<Footprint2DThumbnailListItem>({._image = thumbnail, ._text = title, ._highlight = highlight});
}

}  // namespace

Footprint2DPanel& footprintMaps(SceneObject& host, SceneObject& parent, float height) {
    // Inside the hairline of the panel.
    SceneObject& root =
        overlay(fillingHeight(parent.addRect("maps"), height), "inside", {.left = 1, .right = 1, .bottom = 1});

    SceneObject& stage = root.addRect("stage");
    paint(stage, theme::SPACE.withAlpha(0.6f));
    // Leaves out the 36 units at the bottom that the title bar takes just below.
    SceneObject& view = overlay(stage, "large view", {.bottom = TITLE_HEIGHT});
    view.add<ui::animations::Rotator>(-320.0f);
    SceneObject& bar =
        placed(row(stage, "title", Padding::symmetric(theme::PADDING, 0)), alongEdge(Edge::Bottom, TITLE_HEIGHT));
    paint(bar, theme::RAISED);
    Text& title = label(bar, theme::TAB);
    rule(stage, Edge::Right);
    Text& note = says(label(view, theme::NOTE, theme::QUIET, TextAnchor::MiddleCenter), "footprints.noMap");
    placed(note.object(), {.anchorMin = {0, 0.2f}, .anchorMax = {1, 0.2f}, .sizeDelta = {0, 24}}).setActive(false);

    HeterogeneousListController& list = virtualList(root, "thumbnails", {&thumbnailRow});
    // Gets the same two heights that the title bar and the rows were built with; they have to
    // agree.
    root.add<ui::utils::MapAndListLayout>(
        {._map = stage.rect(), ._list = list.rect(), ._titleHeight = TITLE_HEIGHT, ._row = THUMBNAIL_ROW});
    // `Contain` shows a map whole, where the thumbnails' `Cover` fills the tile and may crop. The
    // large view takes no raycasts.
    return host.add<Footprint2DPanel>({
        ._largeView = view.add<RawImage>({.fit = TextureFit::Contain, .raycastTarget = false}),
        ._noDataImage = picture("map-missing"),
        ._loadingImage = picture("map-loading"),
        ._noDataNote = note.object(),
        ._title = title,
        ._listController = list,
    });
}

}  // namespace kav::recipes
