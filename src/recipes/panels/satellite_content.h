#pragma once

#include "engine/scene/scene_object.h"
#include "ui/screen/satellite/big/detailed_info_panel.h"
#include "ui/screen/satellite/big/footprint_2d_panel.h"
#include "ui/screen/satellite/small/satellite_footprints_panel.h"

/// What both layouts show of a satellite. Each adds one child to the column `parent`. A `host` is the object that gets
/// the component: the parent itself, or the section of an accordion.
namespace kav::recipes {

using ui::screen::satellitePanel::DetailedInfoPanel;
using ui::screen::satellitePanel::Footprint2DPanel;
using ui::screen::satellitePanel::smallPanel::FootprintRowTitle;
using ui::screen::satellitePanel::smallPanel::SatelliteFootprintsPanel;

/// The line of a footprint's check row, wherever it stands, which turns quiet to say that the footprint could not be
/// loaded.
FootprintRowTitle footprintRowTitle(engine::Text& label);

/// Asks for the height of that many rows, and fills whatever it gets.
SatelliteFootprintsPanel& footprintChecklist(engine::SceneObject& host, engine::SceneObject& parent, float rows);
/// As high as its rows, of which it shows no more than `maxRows` at a time.
SatelliteFootprintsPanel& fittedFootprintChecklist(engine::SceneObject& host, engine::SceneObject& parent,
                                                   float maxRows);

enum class DetailColumns { One, Two };

/// Asks for `height`, and scrolls in whatever it gets. Two columns want a width of 700 or more.
DetailedInfoPanel& satelliteDetails(engine::SceneObject& parent, float height, DetailColumns columns);

/// Asks for `height`. The thumbnails stand beside the map or beneath it, as the room that it gets allows.
Footprint2DPanel& footprintMaps(engine::SceneObject& host, engine::SceneObject& parent, float height);

}  // namespace kav::recipes
