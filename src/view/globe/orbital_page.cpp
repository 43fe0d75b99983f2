/*
 * Derives a context of its own from the given one, adds the earth model configuration and injects
 * the globe's main components from it.
 */
#include "view/globe/orbital_page.h"

#include "infrastructure/container/bindings.h"
#include "view/globe/camera/touch_camera_controller.h"
#include "view/globe/earth/earth_view.h"
#include "view/globe/footprints/footprints_manager.h"
#include "view/globe/links/static_markers_manager.h"

namespace kav::view::orbitalPage {

OrbitalPage::OrbitalPage(Values values) : Values(std::move(values)) {}

// Defined here because the header only declares TarvoContext, and unique_ptr needs the complete
// type to delete it.
OrbitalPage::~OrbitalPage() = default;

void OrbitalPage::setup(tarvo::TarvoContext& context) {
    _context = std::make_unique<tarvo::TarvoContext>(context, "");
    // Registered before the injections, so that the components can ask for it.
    _context->Register(tarvo::Bindings::ForType<common::EarthModelConfig>().ImplementedByInstance(_earthModelConfig));
    _context->InjectDependencies(*_touchCameraController);
    _context->InjectDependencies(*_earthView);
    _context->InjectDependencies(*_footprintsManager);
    _context->InjectDependencies(*_staticMarkersManager);
}

}  // namespace kav::view::orbitalPage
