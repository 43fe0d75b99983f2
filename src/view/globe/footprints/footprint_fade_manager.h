#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace kav::view::orbitalPage::footprints {

/// Fades the colours of some renderers' materials evenly, between nothing and the alpha each has at the set-up.
class FootprintFadeManager final : public engine::Component {
public:
    using Renderers = std::vector<engine::MeshRenderer*>;

    /// Destroys this component at the end.
    void setupFadeIn(float duration, const Renderers& meshRenderers) { setup(duration, meshRenderers, false, 1, -1); }
    /// Destroys the whole object at the end.
    void setupFadeOut(float duration, const Renderers& meshRenderers) { setup(duration, meshRenderers, true, 0, 1); }
    /// Renderers without a material are left alone.
    void setup(float duration, const Renderers& meshRenderers, bool destroySceneObjectOnFinish, float end,
               float direction);

    void setupTargetAlphas();
    void changeApha();
    static void changeAlpha(engine::MeshRenderer& renderer, float alpha);

private:
    void onFrame() override;

    float _duration = 0;
    float _remainingDuration = 0;
    float _endAlpha = 0;
    float _direction = 0;
    bool _destroySceneObjectOnFinish = false;
    std::vector<engine::Handle<engine::MeshRenderer>> _meshRenderers;
    std::vector<float> _targetAlpha;
};

}  // namespace kav::view::orbitalPage::footprints
