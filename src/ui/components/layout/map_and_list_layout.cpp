/*
 * Compares the height left under a square map with a row of the list, and anchors both rectangles
 * by the result whenever their shared one changes.
 */
#include "ui/components/layout/map_and_list_layout.h"

#include <algorithm>

#include "engine/ui/anchoring.h"

namespace kav::ui::utils {

using namespace engine;

void MapAndListLayout::onRectChanged() {
    const Vector2 room = rect().rect().size();
    // In 400 by 700 with a title of 50, a map 400 high leaves 250.
    const float spareHeight = room.y - room.x - _titleHeight;
    if (spareHeight >= _row) {
        const float height = std::max(spareHeight, 1.5f * _row);
        _map->setAnchoring(stretched({.bottom = height}));
        _list->setAnchoring(alongEdge(Edge::Bottom, height));
    } else {
        // Negated, the spare height is the width left beside a square map: 800 by 500 with a title
        // of 50 gives 350.
        const float width = -spareHeight >= _listWithTitles ? -spareHeight : _row;
        _map->setAnchoring(stretched({.right = width}));
        _list->setAnchoring(alongEdge(Edge::Right, width));
    }
}

}  // namespace kav::ui::utils
