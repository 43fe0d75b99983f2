/*
 * Gathers objects whose layout is out of date and rebuilds them together when the layout stage
 * comes or `forceLayout` is called. Each mark is traced up to the outermost group it can affect,
 * and overlapping subtrees are merged. A rebuild settles widths before heights, measuring from the
 * children up and arranging from the parents down. `layoutSizes` combines what an object's several
 * sources ask for.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/running.h"

namespace engine {

namespace {

bool isPlacedByGroup(const SceneObject& object) {
    return object.parent() && findRunning<LayoutGroup>(*object.parent()) && takesPartInLayout(object);
}

// A child's new size can change its group's, and that the next group's, so the climb ends only at
// an object that no group places.
SceneObject& layoutRootOf(SceneObject& object) {
    return isPlacedByGroup(object) ? layoutRootOf(*object.parent()) : object;
}

// Children go first, because a group's own measure may draw on theirs.
void measureSubtree(const SceneObject& object, Axis axis) {
    if (!object.activeInHierarchy()) return;
    for (size_t i = 0; i < object.childCount(); ++i) measureSubtree(object.child(i), axis);
    forEachRunning<LayoutSource>(object, [axis](LayoutSource& source) { source.measure(axis); });
}

void arrangeSubtree(const SceneObject& object, Axis axis) {
    if (!object.activeInHierarchy()) return;
    // Controllers may resize the object itself, so they run before its group divides the space,
    // and the children follow once they have been placed.
    forEachRunning<LayoutController>(object, [axis](LayoutController& controller) { controller.arrange(axis); });
    if (auto* group = findRunning<LayoutGroup>(object)) group->arrangeChildren(axis);
    for (size_t i = 0; i < object.childCount(); ++i) arrangeSubtree(object.child(i), axis);
}

class LayoutQueue final : public System {
public:
    void mark(SceneObject& object) {
        // Only the latest mark is compared, which cheaply drops runs of the same object;
        // `takeRoots` deals with other repeats.
        if (object.activeInHierarchy() && (_dirty.empty() || _dirty.back().get() != &object))
            _dirty.emplace_back(object);
    }

    bool isRebuilding(const SceneObject& object) const { return _rebuilding && object.isWithin(*_rebuilding); }
    std::int64_t rebuildCount() const { return _rebuildCount; }

    void onLayout() override {
        // A call from within a rebuild does nothing; what is marked meanwhile stays queued.
        if (_rebuilding) return;
        for (SceneObject* root : takeRoots()) rebuild(*root);
    }

private:
    /// Without those that lie within another, since a rebuild covers the whole subtree.
    std::vector<SceneObject*> takeRoots() {
        std::vector<SceneObject*> roots;
        // The queue is emptied first, so marks made during the rebuilds wait for the next call.
        // Objects that have gone or become inactive since they were marked are dropped.
        for (const auto& object : std::exchange(_dirty, {})) {
            if (!object || !object->activeInHierarchy()) continue;
            SceneObject& root = layoutRootOf(*object);
            if (std::any_of(roots.rbegin(), roots.rend(), [&](auto* other) { return root.isWithin(*other); })) continue;
            // The reverse case: roots taken earlier that lie within this one are covered by it.
            std::erase_if(roots, [&](auto* other) { return other->isWithin(root); });
            roots.push_back(&root);
        }
        return roots;
    }

    void rebuild(SceneObject& root) {
        ++_rebuildCount;
        _rebuilding = &root;
        // An exception must not skip the reset below, or `onLayout` would return early from then
        // on.
        console::guarded([&] {
            for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
                measureSubtree(root, axis);
                arrangeSubtree(root, axis);
            }
        });
        _rebuilding = nullptr;
    }

    std::vector<Handle<SceneObject>> _dirty;
    const SceneObject* _rebuilding = nullptr;
    std::int64_t _rebuildCount = 0;
};

LayoutQueue& queue() {
    return Engine::current().system<LayoutQueue>();
}

/// One size, as the sources of an object vote on it.
struct Vote {
    float size = 0;
    int priority = std::numeric_limits<int>::min();

    void cast(float offered, int offeredPriority) {
        // A negative size is an abstention and leaves the vote to sources of lower priority.
        if (offered < 0 || offeredPriority < priority) return;
        // A higher priority replaces, an equal one can only enlarge: 50 and 80 at priority 0 give
        // 80, then 30 at priority 1 gives 30.
        size = offeredPriority > priority ? offered : std::max(size, offered);
        priority = offeredPriority;
    }
};

}  // namespace

LayoutSizes layoutSizes(const SceneObject& object, Axis axis) {
    // Voted on separately, so a source can decide one size and abstain from the others.
    Vote min;
    Vote preferred;
    Vote flexible;
    forEachRunning<LayoutSource>(object, [&](const LayoutSource& source) {
        const LayoutSizes sizes = source.sizes(axis);
        min.cast(sizes.min, source.layoutPriority());
        preferred.cast(sizes.preferred, source.layoutPriority());
        flexible.cast(sizes.flexible, source.layoutPriority());
    });
    // A minimum of 40 lifts a preferred 30 to 40.
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

bool takesPartInLayout(const SceneObject& object) {
    bool ignored = false;
    // One ignorer that says so is enough, whatever the others answer.
    forEachRunning<LayoutIgnorer>(object, [&](const LayoutIgnorer& ignorer) { ignored |= ignorer.ignoresLayout(); });
    return object.activeInHierarchy() && object.findRect() && !ignored;
}

void markLayoutDirty(SceneObject& object) {
    queue().mark(object);
}

void markResized(SceneObject& object) {
    // Sizes set by the rebuild itself would otherwise queue the same subtree again.
    if (!queue().isRebuilding(object)) queue().mark(object);
}

void forceLayout() {
    queue().onLayout();
}

std::int64_t layoutRebuildCount() {
    return queue().rebuildCount();
}

}  // namespace engine
