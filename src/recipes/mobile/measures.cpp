/*
 * Hands `fit` over to a ScreenFitter on the object, so the callback lives with that component.
 */
#include "recipes/mobile/measures.h"

#include <utility>

#include "ui/screen/mobile/screen_fitter.h"

namespace kav::recipes::mobile {

void followScreen(SceneObject& object, std::function<void(Vector2)> fit) {
    object.add<ui::utils::ScreenFitter>(std::move(fit));
}

}  // namespace kav::recipes::mobile
