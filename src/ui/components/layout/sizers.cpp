/*
 * Two components that set a size in each frame: one from the scaled height of a reference, the
 * other from a table of sizes matched by index to its targets.
 */
#include "ui/components/layout/sizers.h"

#include "engine/platform/console.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

void kav::ui::utils::SizeDuplicator::onFrame() {
    _layoutElement->setPreferredHeight(_reference->height() * _reference->localScale().y);
}

void SizeSelector::onFrame() {
    if (targets.size() != sizes.size()) return engine::console::log("Size Selector incorrect setup !");

    // Runs from the end so that the last active target wins; the test comes before the decrement
    // takes effect, so the unsigned index stops at 0.
    for (size_t i = targets.size(); i-- > 0;) {
        if (!targets[i]->activeSelf()) continue;
        if (rect().sizeDelta() == sizes[i]) return;
        rect().setSizeDelta(sizes[i]);
        return targets[i]->rect().setOffsets({0, 0}, {0, 0});
    }
}
