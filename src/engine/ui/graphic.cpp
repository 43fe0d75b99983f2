/*
 * Works out the colour a graphic is drawn in, and marks the change whenever it is enabled or
 * disabled.
 */
#include "engine/ui/graphic.h"

namespace engine {

Color Graphic::shownColor(float groupAlpha) const {
    const Color tinted = color() * tint();
    return tinted.withAlpha(clamp01(tinted.a * groupAlpha));
}

void Graphic::onEnabled() {
    LayoutComponent::onEnabled();
    markChanged();
}

void Graphic::onDisabled() {
    LayoutComponent::onDisabled();
    markChanged();
}

}  // namespace engine
