#pragma once

#include <vector>

#include "engine/geometry/color.h"
#include "engine/render/mesh_renderer.h"

namespace kav::view::orbitalPage::earth {

/// While enabled, lays a tint over all the tiles beneath its object, as strongly as the tint's alpha says.
class EarthTintController final : public engine::Component {
public:
    explicit EarthTintController(engine::Color tint = engine::TRANSPARENT) : _tint(tint) {}

    void setTint(engine::Color tint) { _tint = tint; }

private:
    void onFrame() override;
    void onDisabled() override { apply(engine::TRANSPARENT); }
    void apply(engine::Color tint);
    void collectRenderers();

    engine::Color _tint;
    engine::Color _currentTint = engine::TRANSPARENT;
    std::vector<engine::Handle<engine::MeshRenderer>> _sectorMeshRenderers;
};

}  // namespace kav::view::orbitalPage::earth
