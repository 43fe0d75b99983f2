/*
 * Supplies the scene shared by the marker and icon tests, along with lookups by object name that
 * see only what is active. Members are built first, the camera ahead of the controller that refers
 * to it, and the constructor then registers the controller and places the camera. Tests move the
 * camera through the controller and run frames before they look anything up.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "infrastructure/container/bindings.h"
#include "support/fleet/fleet_test.h"
#include "support/pointer_actions.h"
#include "ui/components/common/mobile_detector.h"
#include "view/globe/camera/camera_position_controller.h"

namespace kav::recipes {

/// The small fleet's services, a globe camera three radii above 0°E 0°N, and a canvas of one unit to a pixel.
class MarkersFixture : public support::FleetTest {
protected:
    using CameraPositionController = view::orbitalPage::camera::CameraPositionController;

    MarkersFixture() {
        engine().setScreen({1280, 800});
        root().addChild("device").add<view::MobileDetector>();
        context.Register(
            tarvo::Bindings::ForType<view::orbitalPage::camera::CameraMovedNotifier>().ImplementedByInstance(position));
        canvas.add<engine::Canvas>();
        position.placeCamera();
    }

    /// The first of that name that is active, or null.
    engine::SceneObject* shown(const std::string& name) { return shownBeneath(canvas, name); }
    engine::SceneObject& object(const std::string& name) { return core::required(shown(name), name.c_str()); }

    // Searches depth first and skips an inactive child with all that lies beneath it, so a part of
    // a hidden marker is not found. The parent itself is not compared with the name.
    static engine::SceneObject* shownBeneath(engine::SceneObject& parent, const std::string& name) {
        for (const auto& child : parent.children()) {
            if (!child->activeSelf()) continue;
            if (auto* found = child->name() == name ? child.get() : shownBeneath(*child, name)) return found;
        }
        return nullptr;
    }

    // Compares the engine's revision before and after five more frames, so an animation still
    // under way makes it false. The call itself moves time on by those frames.
    bool isAtRest() {
        const auto revision = engine().revision(engine::ALL_LAYERS);
        runFrames(5);
        return engine().revision(engine::ALL_LAYERS) == revision;
    }

    engine::Camera& camera = root().addChild("camera").add<engine::Camera>({._fieldOfView = 50});
    CameraPositionController& position =
        root().addChild("position").add<CameraPositionController>({._camera = camera, ._minZoom = 3, ._zoom = 3});
    engine::SceneObject& canvas = root().addRect("canvas");
};

}  // namespace kav::recipes
