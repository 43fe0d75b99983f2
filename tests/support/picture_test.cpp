/*
 * Draws frames into an offscreen surface, copies the pixels into `_picture` and compares them with
 * expected colours. The queries read that copy, so draw() or takePicture() must come before them,
 * and again after a change to the scene.
 */
#include "support/picture_test.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/files.h"
#include "engine/image/codec.h"
#include "engine/render/offscreen_surface.h"

namespace support {

using engine::Color;
using engine::Vector2;

namespace {

// Channels run from 0 to 1, so the widest gap is scaled to 255 steps. The extra half step absorbs
// rounding: a tolerance of 2 admits a gap of up to 2.5 steps.
bool isNear(Color a, Color b, int tolerance) {
    const Color gap = a - b;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) * 255 <= static_cast<float>(tolerance) + 0.5f;
}

std::string describe(Color color) {
    return ::testing::PrintToString(
        std::tuple(std::lround(color.r * 255), std::lround(color.g * 255), std::lround(color.b * 255)));
}

}  // namespace

PictureTest::PictureTest(const engine::Screen& screen) {
    engine().setScreen(screen);
    renderer().attach(std::make_unique<engine::OffscreenSurface>());
}

void PictureTest::TearDown() {
    // A test that took no picture has nothing to encode and writes no file.
    if (const char* pictures = std::getenv("KAV_PICTURES"); pictures && !_picture.empty()) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        core::writeFile(std::string(pictures) + "/" + name + ".png", engine::encodePng(_picture));
    }
    EngineTest::TearDown();
}

const engine::Bitmap& PictureTest::draw() {
    runFrames();
    if (renderer().lastFrame().drawn) runFrames();
    return takePicture();
}

const engine::Bitmap& PictureTest::takePicture() {
    return _picture = renderer().readPixels();
}

Color PictureTest::pixel(int x, int y) const {
    // Flips y, as the bitmap's rows count from the top: in a picture 100 high, y = 0 reads row 99.
    const auto values = _picture.pixel(x, _picture.height() - 1 - y);
    return Color::hex(values[0] << 16 | values[1] << 8 | values[2]);
}

::testing::AssertionResult PictureTest::shows(int x, int y, Color expected, int tolerance) const {
    if (isNear(pixel(x, y), expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pixel at " << x << ", " << y << " is " << describe(pixel(x, y))
                                         << ", not " << describe(expected);
}

engine::Rect PictureTest::inkBounds(Color background) const {
    std::optional<engine::Rect> bounds;
    for (int y = 0; y < _picture.height(); ++y)
        for (int x = 0; x < _picture.width(); ++x) {
            if (isNear(pixel(x, y), background, 0)) continue;
            const Vector2 at(x, y);
            // A pixel covers a unit square, hence the + 1: a lone one at (3, 4) gives the bounds
            // (3, 4) to (4, 5).
            bounds = bounds ? engine::Rect::between(glm::min(bounds->min(), at), glm::max(bounds->max(), at + 1.f))
                            : engine::Rect::between(at, at + 1.f);
        }
    return bounds.value_or(engine::Rect());
}

}  // namespace support
