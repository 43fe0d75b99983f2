/*
 * Sends each of two elements to the other's position, and ignores further calls until the second
 * element's tween completes and sets the flag again.
 */
#include "ui/components/animations/swapper.h"

#include <utility>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"

namespace kav::ui::utils {

using namespace engine;

void Swapper::Swap() {
    if (!std::exchange(_canSwap, false)) return;
    tweenPosition(*firstElement, secondElement->position(), duration).setEase(Ease::OutBack);
    tweenPosition(*secondElement, firstElement->position(), duration)
        .setEase(Ease::OutBack)
        .ownedBy(*this)
        .onComplete([this] { _canSwap = true; });
}

}  // namespace kav::ui::utils
