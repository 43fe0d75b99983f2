#include <tuple>

#include "ui/components/canvas_test.h"
#include "ui/components/layout/map_and_list_layout.h"

namespace kav::ui::utils {
namespace {

using namespace engine;
using Layout = support::CanvasTest;

TEST_F(Layout, AMapHasItsListUnderItWhereThereIsARowsRoomAndBesideItOtherwise) {
    constexpr float TITLE = 36;
    constexpr float ROW = 76;
    // The room, then the size of the list and of the map.
    const std::tuple<Vector2, Vector2, Vector2> cases[] = {
        {{300, 500}, {300, 164}, {300, 336}},  // Under, in all the height that the square map leaves.
        {{300, 412}, {300, 114}, {300, 298}},  // Under, and never less than a row and a half.
        {{300, 411}, {ROW, 411}, {224, 411}},  // Short of a row: beside it, a strip of thumbnails.
        {{600, 300}, {336, 300}, {264, 300}},  // Beside it, with room for titles.
        {{430, 300}, {ROW, 300}, {354, 300}},  // Beside it, short of room for titles.
    };
    for (const auto& [room, list, map] : cases) {
        SceneObject& root = box(canvas(), room).object();
        SceneObject& mapObject = root.addRect("map");
        SceneObject& listObject = root.addRect("list");
        root.add<MapAndListLayout>(
            {._map = mapObject.rect(), ._list = listObject.rect(), ._titleHeight = TITLE, ._row = ROW});
        runFrames();
        EXPECT_EQ(listObject.rect().rect().size(), list) << room.x << "x" << room.y;
        EXPECT_EQ(mapObject.rect().rect().size(), map) << room.x << "x" << room.y;
    }
}

}  // namespace
}  // namespace kav::ui::utils
