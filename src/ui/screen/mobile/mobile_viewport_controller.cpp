/*
 * Fits the cameras' viewports into the gap between the open side panels. Setup turns the proxies
 * into panels once; after each layout the gap is measured in canvas units, converted to whole
 * pixels and handed to setUpCameras. That sets the viewports, the field of view and a shift that
 * keeps screen-centred content in place.
 */
#include "ui/screen/mobile/mobile_viewport_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"
#include "view/globe/camera/field_of_view_fitter.h"

namespace kav::view::orbitalPage::camera {

using namespace engine;
using ui::screen::utils::ToolPanelProxy;

namespace {

// Each proxy must have its panel by now, since the result is kept and not looked up again.
std::vector<Handle<RectTransform>> panelsOf(const std::vector<Handle<ToolPanelProxy>>& proxies) {
    std::vector<Handle<RectTransform>> panels;
    for (const auto& proxy : proxies)
        panels.emplace_back(core::required(proxy->getDelegate(), "The panel of a proxy").rect());
    return panels;
}

float scaledWidth(const RectTransform& panel) {
    return panel.width() * panel.localScale().x;
}

}  // namespace

void MobileViewportController::describe(tarvo::Description<MobileViewportController>& type) {
    type.injectionMethod(&MobileViewportController::setup);
}

void MobileViewportController::setup() {
    // Read before setUpCameras first changes it, so every later field of view is worked out from
    // the same original and changes do not pile up.
    _referenceVFov = _mainCamera->fieldOfView();
    _leftPanels = panelsOf(_leftPanelProxies);
    _rightPanels = panelsOf(_rightPanelProxies);
}

void MobileViewportController::onAfterLayout() {
    _UIRefWidth = rect().width();
    if (_leftPanels.empty() && _rightPanels.empty()) return;

    // With no active panel the gap is the full width. A left panel 200 wide and a right one 300
    // wide, both at position 0 on a canvas of 1000, leave 200 to 700.
    float left = 0;
    float right = _UIRefWidth;
    for (const auto& panel : _leftPanels)
        if (panel->object().activeSelf())
            left = std::max(left, std::floor(panel->localPosition().x + scaledWidth(*panel)));
    for (const auto& panel : _rightPanels)
        if (panel->object().activeSelf())
            right = std::min(right, std::ceil(_UIRefWidth + panel->localPosition().x - scaledWidth(*panel)));

    // Panels may meet or cross, but a camera needs at least one pixel.
    const auto screenWidth = static_cast<float>(screen().width);
    // On a screen of 2000 pixels, the gap from 200 to 700 gives offset 400 and width 1000.
    const float offset = std::min(std::trunc(left / _UIRefWidth * screenWidth), screenWidth - 1);
    setUpCameras(offset, std::max(std::trunc((right - left) / _UIRefWidth * screenWidth), 1.f));
}

void MobileViewportController::setUpCameras(float offset, float width) {
    const Vector2 screenSize(screen().width, screen().height);
    // The field of view depends only on the size, so a mere move skips it. The initial size of -1
    // matches no screen and forces the first calculation.
    if (const Vector2 size(width, screenSize.y); size != _viewportSize) {
        _viewportSize = size;
        for (Camera* camera : {_mainCamera.get(), _earthIconsCamera.get()})
            camera->setFieldOfView(fieldOfViewFor(size, _referenceVFov));
    }

    // Starts from the present viewport to keep its y and height; x and width are fractions of the
    // screen, here 0.2 and 0.5.
    Rect viewport = _mainCamera->viewport();
    viewport.x = offset / screenSize.x;
    viewport.width = width / screenSize.x;
    for (Camera* camera : {_mainCamera.get(), _earthIconsCamera.get(), _sceneUICamera.get()})
        camera->setViewport(viewport);

    // The screen's centre less the viewport's: 1000 - (400 + 500) = 100 pixels to the right.
    const float shift = (screenSize.x - width) / 2 - offset;
    for (Transform* container : {_eathIconsContainer.get(), _worldSatellitesContainer.get()})
        container->setLocalPosition({shift, container->localPosition().y, 0});
}

}  // namespace kav::view::orbitalPage::camera
