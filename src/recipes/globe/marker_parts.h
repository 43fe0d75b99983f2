#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"
#include "view/globe/satellites/hit_area.h"

/// The pieces that satellite markers and the globe's icons are made of.
namespace kav::recipes {

/// An empty rectangle at its parent's origin.
engine::SceneObject& spot(engine::SceneObject& parent, std::string name, engine::Vector2 size = engine::Vector2(0));

/// Enlarges something that is measured in pixels on a dense screen, though less on a phone's, where room is short.
void growWithDensity(engine::SceneObject& object);

engine::SpriteRenderer& picture(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                engine::SpriteRendererValues look);

/// Lettering that reads on desert and on ocean alike.
view::utils::ShadowedTextMesh& lettering(engine::SceneObject& parent, engine::Vector2 position,
                                         view::utils::ShadowedTextMeshValues look);

/// Lettering on a dark plate that fits it and fades with it, so that it also reads over other lettering.
view::utils::ShadowedTextMesh& tag(engine::SceneObject& parent, engine::Vector2 position,
                                   view::utils::ShadowedTextMeshValues look);

ui::orbitalPage::satellites::HitArea& hitArea(engine::SceneObject& parent, engine::Vector2 size);

}  // namespace kav::recipes
