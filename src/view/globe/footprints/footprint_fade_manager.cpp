/*
 * Counts down a remaining time and, from its share of the duration, sets the alpha of each
 * material as a fraction of a remembered target. Setup applies the first step at once, then
 * onFrame carries on until the time runs out.
 */
#include "view/globe/footprints/footprint_fade_manager.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace kav::view::orbitalPage::footprints {

void FootprintFadeManager::setup(float duration, const Renderers& meshRenderers, bool destroySceneObjectOnFinish,
                                 float end, float direction) {
    _duration = _remainingDuration = duration;
    _meshRenderers.clear();
    for (engine::MeshRenderer* renderer : meshRenderers)
        if (renderer->material()) _meshRenderers.emplace_back(*renderer);
    _endAlpha = end;
    _direction = direction;
    _destroySceneObjectOnFinish = destroySceneObjectOnFinish;
    // The targets must be read before changeApha overwrites the alphas. A setup in the middle of a
    // fade therefore takes the half-faded alphas as its targets.
    setupTargetAlphas();
    changeApha();
}

void FootprintFadeManager::setupTargetAlphas() {
    _targetAlpha.clear();
    for (const auto& renderer : _meshRenderers) _targetAlpha.push_back(renderer->material()->color().a);
}

void FootprintFadeManager::changeApha() {
    // With 0.5 of 2 seconds left the share is 0.25: fading in gives 0.25 * -1 + 1 = 0.75, fading
    // out 0.25 * 1 + 0 = 0.25.
    const float strength = engine::inverseLerp(0, _duration, _remainingDuration) * _direction + _endAlpha;
    for (size_t i = 0; i < _meshRenderers.size(); ++i) changeAlpha(*_meshRenderers[i], strength * _targetAlpha[i]);
}

void FootprintFadeManager::changeAlpha(engine::MeshRenderer& renderer, float alpha) {
    renderer.material()->setColor(renderer.material()->color().withAlpha(alpha));
}

void FootprintFadeManager::onFrame() {
    _remainingDuration -= engine::deltaTime();
    if (_remainingDuration < 0) {
        // Without this the last step would overshoot the end strength.
        _remainingDuration = 0;
        _destroySceneObjectOnFinish ? engine::destroy(object()) : engine::destroy(*this);
    }
    changeApha();
}

}  // namespace kav::view::orbitalPage::footprints
