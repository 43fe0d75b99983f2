#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"
#include "view/globe/lines/dpi_dependent_line_width.h"
#include "view/globe/lines/line_meshes.h"

namespace kav::view::orbitalPage {

struct ConnectionsViewValues {
    engine::Handle<utils::LineMesh> _lineMesh;
    std::shared_ptr<engine::Material> _material;
    utils::DpiDependentLineWidth _lineWidth;
    float _fadeDuration = 0;
};

/// The fibre network as one mesh of lines that fades in and out.
class ConnectionsView final : public engine::Component, private ConnectionsViewValues {
public:
    using Values = ConnectionsViewValues;
    explicit ConnectionsView(Values values = {}) : Values(std::move(values)) {}

    /// Only the first network it is given is ever drawn.
    void show(const model::Connections& connections);
    void hide();

private:
    void onDestroyed() override;
    void buildMesh(const model::Connections& connections);
    engine::Tween fadeTo(float alpha);
    void setAlpha(float alpha);

    bool _meshConstructed = false;
    engine::Tween _tweener;
};

}  // namespace kav::view::orbitalPage
