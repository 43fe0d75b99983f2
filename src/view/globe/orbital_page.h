#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "view/globe/earth_model_config.h"

namespace tarvo {
class TarvoContext;
}

namespace kav::view::orbitalPage {

namespace camera {
class CameraPositionController;
class TouchCameraController;
}  // namespace camera
namespace earth {
class EarthView;
}
namespace footprints {
class FootprintsManager;
}
class StaticMarkersManager;

struct OrbitalPageValues {
    common::EarthModelConfig _earthModelConfig;
    engine::Handle<camera::CameraPositionController> cameraPositionController;
    engine::Handle<earth::EarthView> _earthView;
    engine::Handle<footprints::FootprintsManager> _footprintsManager;
    engine::Handle<StaticMarkersManager> _staticMarkersManager;
    engine::Handle<camera::TouchCameraController> _touchCameraController;
};

/// The root of the globe, which hands the services on to its main components.
class OrbitalPage final : public engine::Component, private OrbitalPageValues {
public:
    using Values = OrbitalPageValues;
    explicit OrbitalPage(Values values = {});
    ~OrbitalPage() override;

    using Values::cameraPositionController;

    /// Once, when every service is bound. The globe's start-up tasks are queued inside the call.
    void setup(tarvo::TarvoContext& context);

private:
    std::unique_ptr<tarvo::TarvoContext> _context;
};

}  // namespace kav::view::orbitalPage
