/*
 * Gives picture tests a small scene kit: plain colours, an orthographic camera, a square mesh,
 * bitmaps painted by a function, and tinted cards. Cameras and cards are made through one helper
 * that adds a child to the root, so the order of the calls is the order in the hierarchy, on which
 * sorting tests rely.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "support/picture_test.h"

namespace engine {

inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};

/// A picture test with things to put in front of a camera. At one unit to a pixel, the origin is pixel 100, 50.
class Stage : public support::PictureTest {
protected:
    // The object belongs to the scene; the reference is good until the object is destroyed.
    SceneObject& at(const Vector3& position, Layer layer = 0) {
        SceneObject& object = root().addChild();
        object.setLayer(layer);
        object.transform().setLocalPosition(position);
        return object;
    }

    Camera& flatCamera(Camera::Values values = {}) {
        // Overrides what the caller passed. The camera stands at z = -10, so a greater z is
        // farther away.
        values._orthographic = true;
        return at({0, 0, -10}).add<Camera>(values);
    }

    /// Faces a camera that looks forward.
    static std::shared_ptr<Mesh> square(float side) {
        const float half = side / 2;
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
        mesh->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        // Both triangles run clockwise as seen from the negative z side, where the camera stands.
        mesh->setTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    static Bitmap bitmapOf(int side, const std::function<Color(int x, int y)>& paint) {
        Bitmap bitmap(side, side, 4);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Alpha is scaled like the colours and not multiplied into them, so a clear pixel
                // keeps its colour.
                const Color color = paint(x, y) * 255;
                const std::array channels{color.r, color.g, color.b, color.a};
                std::copy(channels.begin(), channels.end(), bitmap.pixel(x, y).begin());
            }
        return bitmap;
    }

    SpriteRenderer& card(const Vector3& position, float side, Color color, Layer layer = 0) {
        // One white picture serves for cards of any colour and size: the colour tints it and the
        // size replaces its own 8 by 8 units.
        return at(position, layer).add<SpriteRenderer>({._sprite = _white, ._color = color, ._size = Vector2(side)});
    }

private:
    Sprite _white{bitmapOf(64, [](int, int) { return WHITE; }), {8, 8}};
};

}  // namespace engine
