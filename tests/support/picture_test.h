#pragma once

#include "engine/geometry/color.h"
#include "engine/geometry/shapes.h"
#include "engine/image/bitmap.h"
#include "engine/render/render_system.h"
#include "support/engine_test.h"

namespace support {

/// A test that draws real frames without a display, on a screen of 200 by 100 unless it says otherwise.
/// Pixels count from the lower left, as screen points do. With KAV_PICTURES naming a folder, the last picture of each
/// test is written there.
class PictureTest : public EngineTest {
protected:
    explicit PictureTest(const engine::Screen& screen = {200, 100});
    void TearDown() override;

    engine::RenderSystem& renderer() { return engine::RenderSystem::current(); }

    /// Runs a frame, and a second if the first was drawn, so that all has come to rest; then takes the picture.
    const engine::Bitmap& draw();
    /// Of the last frame, without running one.
    const engine::Bitmap& takePicture();

    // Of the picture last taken.

    engine::Color pixel(int x, int y) const;
    /// `EXPECT_TRUE(shows(10, 20, WHITE))`; the tolerance is for each channel, out of 255.
    ::testing::AssertionResult shows(int x, int y, engine::Color expected, int tolerance = 2) const;
    /// Around the pixels that differ from `background`; empty when none does.
    engine::Rect inkBounds(engine::Color background = engine::BLACK) const;

private:
    engine::Bitmap _picture;
};

}  // namespace support
