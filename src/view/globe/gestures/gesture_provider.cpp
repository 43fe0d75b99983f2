/*
 * Merges several providers into one by raising its own event, with the same value, whenever one of
 * theirs is raised.
 */
#include "view/globe/gestures/gesture_provider.h"

namespace kav::view::orbitalPage::camera {

// The list is read only here and not kept; its pointers must not be null.
CombinedGestureProvider::CombinedGestureProvider(const std::vector<GestureProvider*>& providers) {
    for (GestureProvider* provider : providers) {
        provider->scaled.add(this, [this](float pixels) { scaled.raise(pixels); });
        provider->panned.add(this, [this](engine::Vector2 delta) { panned.raise(delta); });
        provider->longPressed.add(this, [this](engine::Vector2 position) { longPressed.raise(position); });
        provider->tapped.add(this, [this] { tapped.raise(); });
    }
}

}  // namespace kav::view::orbitalPage::camera
