#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/image/bitmap.h"

namespace bake::fleet {

/// Pixels from the top left corner.
using Point = glm::vec2;
using Polyline = std::vector<Point>;
using Shape = std::vector<Polyline>;

Polyline arc(Point centre, Point radii, float fromDegrees, float toDegrees);
Polyline circle(Point centre, float radius);
Polyline roundedBox(Point topLeft, Point bottomRight, float cornerRadius);

struct Colour {
    std::uint32_t rgb = 0;  ///< 0xRRGGBB
    float opacity = 1;
};

/// One colour, or one that turns into another between two heights.
struct Paint {
    Paint(std::uint32_t rgb, float opacity = 1) : upper{rgb, opacity}, lower(upper) {}
    Paint(Colour upper, float top, Colour lower, float bottom) : upper(upper), lower(lower), top(top), bottom(bottom) {}

    Colour upper;
    Colour lower;
    float top = 0;
    float bottom = 1;
};

/// A square, opaque picture to draw on, with smooth edges. Shapes may reach beyond it.
class Canvas {
public:
    Canvas(int side, const Paint& background);

    /// Each polyline is a ring. One that winds the other way inside another is a hole.
    void fill(const Shape& shape, const Paint& paint);

    /// With round ends and joins. Its edges fade over `softness` pixels.
    void stroke(const Shape& shape, float width, const Paint& paint, float softness = 1);

    const engine::Bitmap& picture() const { return _picture; }

private:
    /// The columns of a row in which the mask may be other than 0.
    struct Span {
        int first;
        int last;
    };

    void addEdge(Point from, Point to);
    void addRowCrossing(int y, float left, float right, float height);
    void addSegment(Point from, Point to, float reach, float softness);
    float* touchMask(int y, int first, int last);
    void paintMask(const Paint& paint, bool holdsDifferences);

    int _side;
    engine::Bitmap _picture;
    std::vector<float> _mask;  ///< 0 over the whole picture between two drawings.
    std::vector<Span> _spans;
};

}  // namespace bake::fleet
