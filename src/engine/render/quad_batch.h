#pragma once

#include <memory>
#include <optional>

#include "engine/geometry/color.h"
#include "engine/geometry/shapes.h"

namespace engine {

class Device;
class Sprite;
class TextLayout;
class Texture;

/// Draws flat things, each over those before it. Fills, sprites and text share one atlas and so one draw call; only
/// `drawTexture` and a change of the depth test start another.
///
/// Rectangles lie in the x-y plane of the transform last set. What is upright and keeps its size is drawn on whole
/// pixels, from a picture made for that size; what is growing or shrinking is drawn smoothly from a few stock sizes.
class QuadBatch {
public:
    explicit QuadBatch(Device& device);
    ~QuadBatch();

    void setTransform(const Matrix4& localToWorld);
    /// Nothing is drawn outside this rectangle of the world's x and y. Costs no draw call.
    void setClip(const std::optional<Rect>& world);

    /// A hairline keeps at least one pixel.
    void fill(const Rect& rect, Color color);
    /// The whole sprite, stretched over the rectangle.
    void drawSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// The sprite's border keeps its size, unless the rectangle is too small for it.
    void drawSliced(const Sprite& sprite, const Rect& rect, Color color, bool fillCenter = true);
    /// `uv` is the part of the texture shown.
    void drawTexture(const Texture& texture, const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
    /// Shows the part of a screen-filling texture that lies behind the rectangle.
    void drawBackdrop(const Texture& texture, const Rect& rect, Color color);
    /// Marked-up runs keep their own colour, and take only the alpha of `color`.
    void drawText(const TextLayout& text, Color color);

    // The render system's side.

    void beginFrame();
    /// Has the graphics side make the atlas now rather than in the first frame that draws into it.
    void makeAtlas();
    /// Starts on the device's viewport, without clip or depth test.
    void beginView(const Matrix4& worldToClip);
    void setDepthTest(bool test);
    void flush();
    /// Whether anything since `beginView` was drawn from a stock size, and would be sharper if drawn again.
    bool drewProvisionally() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
