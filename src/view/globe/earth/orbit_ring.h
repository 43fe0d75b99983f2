#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "infrastructure/container/description.h"
#include "services/fwd.h"
#include "view/globe/lines/dpi_dependent_line_width.h"
#include "view/globe/lines/line_meshes.h"

namespace kav::view::orbitalPage::earth {

struct OrbitRingValues {
    float _orbitDistance = 0;  ///< In globe radii.
    int _segmentCount = 0;
    engine::Handle<utils::LineMesh> _lineMesh;
    std::shared_ptr<engine::Material> _material;
    utils::DpiDependentLineWidth _lineWidth;
};

/// The geostationary orbit as a circle round the equator, shown while the satellites are in 3D.
class OrbitRing final : public engine::Component, private OrbitRingValues {
public:
    using Values = OrbitRingValues;
    explicit OrbitRing(Values values = {}) : Values(std::move(values)) {}
    static void describe(tarvo::Description<OrbitRing>& type);

    void setup(services::staticMarkers::StaticMarkersService& staticMarkersService);
    void setup() { setupLine(); }
    void setupLine();
};

}  // namespace kav::view::orbitalPage::earth
