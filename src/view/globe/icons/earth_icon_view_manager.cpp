/*
 * Turns the registry's added and removed events into pooled views, and updates them after each
 * layout. An added icon takes a view from the pool of its type and joins _activeIcons; a removed
 * one either goes back at once or fades out first, and onAfterLayout returns it to the pool when
 * it is no longer alive. Pools are created on demand in the order of the templates, and references
 * to them are held while views are set up.
 */
#include "view/globe/icons/earth_icon_view_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "infrastructure/container/tarvo_context.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "services/icons/earth_icon_manager.h"

namespace kav::ui::orbitalPage {

using namespace engine;
using namespace icons;
using Murvane::Engine::Core::utils::SceneObjectUtils;
using services::earthIconManager::EarthIconManager;

void EarthIconViewManager::describe(tarvo::Description<EarthIconViewManager>& type) {
    type.injectionMethod(&EarthIconViewManager::setup, "earthIconManager", "context");
}

void EarthIconViewManager::setup(EarthIconManager& earthIconManager, tarvo::TarvoContext& context) {
    _context = &context;
    earthIconManager.iconAdded.add(this, &EarthIconViewManager::earthIconManager_onIconAdded);
    earthIconManager.iconRemoved.add(this, &EarthIconViewManager::earthIconManager_onIconRemoved);
    // Pools are made as icons come (see poolFor), and none may move while another is in use.
    _earthIconViewPools.reserve(_earthIconViewTemplates.size());
    // Icons that were visible before the subscription raise no event here, so they are added by
    // hand.
    for (const IconDescriptionPtr& icon : earthIconManager.visibleIcons()) earthIconManager_onIconAdded(icon);
}

EarthIconView& EarthIconViewManager::instanciateElement(const Template<EarthIconView>& source) const {
    return SceneObjectUtils::instanciateAtOrigin(source, object());
}

EarthIconViewManager::Pool& EarthIconViewManager::poolFor(EarthIconType type) {
    for (auto& [served, pool] : _earthIconViewPools)
        if (served == type) return pool;
    // Learning a template's type builds its prototype, which for a site decodes large pictures: the templates are
    // learnt in their order, only as far as the first icon of each type needs.
    while (_earthIconViewPools.size() < _earthIconViewTemplates.size()) {
        const Template<EarthIconView>& source = _earthIconViewTemplates[_earthIconViewPools.size()];
        // Captures the template by value, so the factory does not depend on the local reference.
        // It also holds this manager's address.
        const auto factory = [this, source]() -> EarthIconView& { return instanciateElement(source); };
        auto& [served, pool] = _earthIconViewPools.emplace_back(source->iconType(), Pool(factory, transform()));
        if (served == type) return pool;
    }
    throw core::Error("No template available for iconType : " + toString(type));
}

// Searches from the back, where the newest views are. Views that are fading out after removal can
// match too.
EarthIconView* EarthIconViewManager::findIcon(const std::function<bool(EarthIconView&)>& match) const {
    for (auto icon = _activeIcons.rbegin(); icon != _activeIcons.rend(); ++icon)
        if (match(*icon->view)) return icon->view;
    return nullptr;
}

void EarthIconViewManager::earthIconManager_onIconAdded(const IconDescriptionPtr& iconDescription) {
    Pool& pool = poolFor(iconDescription->type);
    EarthIconView& view = *pool.getInstance();
    try {
        // Dependencies come before setup, so that a view's setup can use them. The scale is set
        // each time because a pooled view may carry that of its previous icon.
        _context->InjectDependencies(view);
        view.transform().setLocalScale(Vector3(iconDescription->scale));
        view.setup(iconDescription);
    } catch (...) {
        // A view whose setup fails returns to its pool and does not enter _activeIcons; the error
        // still reaches the caller.
        pool.release(view);
        throw;
    }
    _activeIcons.push_back({&view});
}

// Matches by value, newest first. An icon with no view, such as one whose setup threw, is ignored.
void EarthIconViewManager::earthIconManager_onIconRemoved(const IconDescriptionPtr& iconDescription) {
    // Passing over those that are leaving lets the second of two equal icons go too.
    const auto icon = std::find_if(_activeIcons.rbegin(), _activeIcons.rend(), [&](const ActiveIcon& candidate) {
        return !candidate.isLeaving && *candidate.view->iconDescription() == *iconDescription;
    });
    if (icon == _activeIcons.rend()) return;

    // Only a view that is showing needs a fade. It stays in _activeIcons, marked as leaving, until
    // onAfterLayout finds it dead; a hidden one is released here.
    if (icon->view->object().activeSelf()) {
        icon->view->destroy();
        icon->isLeaving = true;
    } else {
        poolFor(iconDescription->type).release(*icon->view);
        // A reverse iterator's base lies one element further on, so the next one's base is the
        // element found. In A, B, C with B found, icon.base() is C and this is B.
        _activeIcons.erase(std::next(icon).base());
    }
}

void EarthIconViewManager::onAfterLayout() {
    const float elapsed = deltaTime();
    std::erase_if(_activeIcons, [&](const ActiveIcon& icon) {
        // Updating comes before the check, since a view just told to leave counts as dead until
        // its fade has been computed once. Erasing keeps the order of the others, on which
        // findIcon relies.
        icon.view->update(*_camera, elapsed);
        if (icon.view->isAlive()) return false;
        poolFor(icon.view->iconType()).release(*icon.view);
        return true;
    });
    // Needs the distances and active states that the loop above has just refreshed.
    stackByDistance();

    // Renames the object only when the count changes. _countInName starts empty, so the first pass
    // sets a name even with no icons.
    if (std::exchange(_countInName, _activeIcons.size()) != _activeIcons.size())
        object().setName("earthIcons (" + std::to_string(_activeIcons.size()) + ")");
}

void EarthIconViewManager::stackByDistance() {
    _stack.clear();
    for (const ActiveIcon& icon : _activeIcons)
        if (icon.view->object().activeSelf()) _stack.push_back(icon.view);
    // Farthest first, as later siblings are drawn over earlier ones: distances 1.2, 2.0 and 1.5
    // get the indices 2, 0 and 1.
    std::sort(_stack.begin(), _stack.end(),
              [](const EarthIconView* a, const EarthIconView* b) { return a->distanceToCamera > b->distanceToCamera; });
    for (size_t i = 0; i < _stack.size(); ++i) _stack[i]->object().setSiblingIndex(i);
}

}  // namespace kav::ui::orbitalPage
