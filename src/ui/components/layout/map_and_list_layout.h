#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace kav::ui::utils {

struct MapAndListLayoutValues {
    engine::Handle<engine::RectTransform> _map;  ///< Square where there is room.
    engine::Handle<engine::RectTransform> _list;
    float _titleHeight = 0;       ///< Over the map.
    float _row = 0;               ///< Of the list, and the width of its strip of thumbnails.
    float _listWithTitles = 200;  ///< The least width of a list beside the map that shows titles.
};

/// Shares its rectangle between a map and its list: the list goes under the map where there is a row's room, and
/// beside it otherwise, where it is a strip of thumbnails unless there is room for titles.
class MapAndListLayout final : public engine::Component, private MapAndListLayoutValues {
public:
    using Values = MapAndListLayoutValues;
    explicit MapAndListLayout(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override { onRectChanged(); }
    void onRectChanged() override;
};

}  // namespace kav::ui::utils
