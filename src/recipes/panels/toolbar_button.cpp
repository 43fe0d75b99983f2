/*
 * Builds round buttons from a medallion, and toolbar buttons from those by adding a light that
 * belongs to a panel. The button, the light and the panel's id all end up on or under one object.
 */
#include "recipes/panels/toolbar_button.h"

#include "engine/ui/layout/layout_element.h"
#include "ui/screen/toolbar/lit_while_open.h"

namespace kav::recipes {

using ui::screen::PanelId;
using ui::screen::toolbar::ToolbarButton;

namespace {

constexpr float CLEARANCE = 6;

/// Over the disc and its ring, but beneath the icon.
Image& wash(const Medallion& face, std::string name, Color color) {
    SceneObject& object = overlay(face.root, std::move(name));
    // Taking over the icon's index moves the icon one place on, and later siblings are drawn over
    // earlier ones.
    object.setSiblingIndex(face.glyph.object().siblingIndex());
    return object.add<Image>({.sprite = face.disc.sprite(), .color = color});
}

}  // namespace

RoundButton roundButton(SceneObject& parent, std::string name, const std::string& sprite, float diameter) {
    // The clearance above and below the disc gives way in a toolbar too short for it.
    SceneObject& root = withSize(parent.addRect(std::move(name)), diameter, diameter + 2 * CLEARANCE);
    root.get<LayoutElement>().setMinHeight(diameter);
    const Medallion face = medallion(root, "face", sprite, diameter);
    const SelectableValues glow = glowWhenPressed(face.root);
    // With the disc's own sprite the glow is as round as the disc.
    glow.target->object().get<Image>().setSprite(face.disc.sprite());
    return {root.add<Button>(glow), face};
}

ToolbarButton& toolbarButton(SceneObject& parent, PanelId panelId, const std::string& sprite, float diameter) {
    const RoundButton round = roundButton(parent, toString(panelId) + " button", sprite, diameter);
    // Starts fully transparent, and LitWhileOpen is given the image to light.
    Image& light = wash(round.face, "light", theme::ACCENT.withAlpha(0));
    contrastWith(light, {round.face.glyph});
    round.button.object().add<ui::screen::toolbar::LitWhileOpen>(panelId, light);
    return round.button.object().add<ToolbarButton>(panelId);
}

}  // namespace kav::recipes
