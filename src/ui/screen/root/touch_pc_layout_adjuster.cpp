/*
 * Does its work on creation: either mirrors the toolbar, safe area and panels vertically, or only
 * sets the canvas resolution.
 */
#include "ui/screen/root/touch_pc_layout_adjuster.h"

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "ui/screen/about/about_us_panel.h"

namespace kav::ui::screen {

using namespace engine;

namespace {

// The lower and upper anchors trade places, so that min stays below max: a band from 0.9 to 1
// becomes 0 to 0.1.
void mirrorAnchors(RectTransform& rect) {
    Anchoring anchoring = rect.anchoring();
    anchoring.anchorMin.y = 1 - rect.anchorMax().y;
    anchoring.anchorMax.y = 1 - rect.anchorMin().y;
    rect.setAnchoring(anchoring);
}

// A pivot of 1 becomes 0. The vertical offset is dropped too, so the panel starts right at its
// anchor.
void mirrorPivot(RectTransform& rect) {
    Anchoring anchoring = rect.anchoring();
    anchoring.pivot.y = 1 - anchoring.pivot.y;
    anchoring.anchoredPosition.y = 0;
    rect.setAnchoring(anchoring);
}

}  // namespace

void TouchPCLayoutAdjuster::onCreated() {
    const bool isTouchPC = _debug || platform().id == PlatformId::WindowsPlayer;
    // Written on both branches, because the flag is static and shared.
    aboutUs::AboutUsPanel::s_disableButtons = isTouchPC;
    if (!isTouchPC) return object().get<CanvasScaler>().setReferenceResolution({1280, 800});

    mirrorAnchors(*_toolbar);
    mirrorAnchors(*_panelsSafeArea);
    for (const auto& panel : _panels) mirrorPivot(*panel);
    _virtualKeyboardScaler->forceDpi = _forcedDpiForVirtualKeyboard;
}

}  // namespace kav::ui::screen
