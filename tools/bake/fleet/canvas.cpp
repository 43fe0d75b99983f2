/*
 * Draws smooth-edged shapes on a square picture by way of a mask with a number for each pixel.
 * Filling notes the differences in coverage between neighbouring pixels, stroking notes the
 * coverage itself, and a shared last step blends either into the picture. That step also empties
 * the mask and the row spans, so one drawing must be painted before the next begins. The free
 * functions build outlines from short straight pieces.
 */
#include "bake/fleet/canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <utility>

#include "bake/fleet/angles.h"

namespace bake::fleet {

namespace {

/// An edge at the right border spills into two more columns, which are never read.
constexpr int maskMargin = 2;

glm::vec4 channelsOf(Colour colour) {
    return {(colour.rgb >> 16) & 255, (colour.rgb >> 8) & 255, colour.rgb & 255, colour.opacity};
}

glm::vec4 colourAt(const Paint& paint, int y) {
    const float share = std::clamp((static_cast<float>(y) - paint.top) / (paint.bottom - paint.top), 0.0f, 1.0f);
    return glm::mix(channelsOf(paint.upper), channelsOf(paint.lower), share);
}

/// The whole number below `value`, kept between 0 and `limit`.
int indexOf(float value, int limit) {
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
}

}  // namespace

// Both ends are included, and growing angles turn clockwise on the screen because y points down.
// Longer sweeps and larger radii get more pieces: a full circle of radius 4 takes 8 + 360 * 2 / 30
// = 32 steps, hence 33 points.
Polyline arc(Point centre, Point radii, float fromDegrees, float toDegrees) {
    const int steps = 8 + static_cast<int>(std::abs(toDegrees - fromDegrees) * std::sqrt(radii.x) / 30);
    Polyline line;
    for (int step = 0; step <= steps; ++step) {
        const double angle = glm::mix(fromDegrees, toDegrees, static_cast<double>(step) / steps) * radiansPerDegree;
        line.push_back(centre + radii * Point(std::cos(angle), std::sin(angle)));
    }
    return line;
}

Polyline circle(Point centre, float radius) {
    return arc(centre, Point(radius), 0, 360);
}

Polyline roundedBox(Point topLeft, Point bottomRight, float cornerRadius) {
    const Point first = topLeft + cornerRadius;
    const Point last = bottomRight - cornerRadius;
    Polyline ring;
    float angle = 0;
    // The corners start at the bottom right to match angles that start at 0 and grow by 90. With a
    // radius of 0 each bend shrinks to repeats of its corner.
    for (const Point corner : {last, Point(first.x, last.y), first, Point(last.x, first.y)}) {
        const Polyline bend = arc(corner, Point(cornerRadius), angle, angle + 90);
        ring.insert(ring.end(), bend.begin(), bend.end());
        angle += 90;
    }
    ring.push_back(ring.front());
    return ring;
}

Canvas::Canvas(int side, const Paint& background)
    : _side(side),
      _picture(side, side, 3),
      _mask(static_cast<size_t>(side + maskMargin) * side),
      _spans(side, {side, -1}) {
    fill({roundedBox(Point(0), Point(static_cast<float>(side)), 0)}, background);
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    // All rings go into one mask before it is painted, which lets a hole cancel the ring around
    // it.
    for (const Polyline& ring : shape)
        for (size_t i = 0; i < ring.size(); ++i) addEdge(ring[i], ring[i + 1 == ring.size() ? 0 : i + 1]);
    paintMask(paint, true);
}

void Canvas::stroke(const Shape& shape, float width, const Paint& paint, float softness) {
    // Half the softness lies on either side of the nominal edge: width 4 and softness 1 give a
    // reach of 2.5, with full coverage up to 1.5 pixels from the line and half at 2.
    for (const Polyline& line : shape)
        for (size_t i = 1; i < line.size(); ++i) addSegment(line[i - 1], line[i], (width + softness) / 2, softness);
    paintMask(paint, false);
}

/// Notes, row by row, by how much each pixel is more covered than the one on its left.
void Canvas::addEdge(Point from, Point to) {
    if (from.y == to.y) return;
    const float direction = from.y < to.y ? 1 : -1;
    if (from.y > to.y) std::swap(from, to);
    const float slope = (to.x - from.x) / (to.y - from.y);
    const auto xAt = [&](float y) {
        // An edge beyond the left border still counts, at column 0, because it affects the whole
        // row to its right.
        return std::clamp(from.x + (y - from.y) * slope, 0.0f, static_cast<float>(_side));
    };
    for (int y = indexOf(from.y, _side); y < indexOf(std::ceil(to.y), _side); ++y) {
        const float top = std::max(from.y, static_cast<float>(y));
        const float bottom = std::min(to.y, static_cast<float>(y + 1));
        addRowCrossing(y, std::min(xAt(top), xAt(bottom)), std::max(xAt(top), xAt(bottom)), (bottom - top) * direction);
    }
}

// An upright edge at 3.25 through a whole row adds 0.75 to column 3 and 0.25 to column 4, so the
// running sum is 0.75 in column 3 and 1 from column 4 on. A slanted edge splits its height among
// the columns it crosses.
void Canvas::addRowCrossing(int y, float left, float right, float height) {
    const int first = static_cast<int>(left);
    const int last = static_cast<int>(right);
    float* mask = touchMask(y, first, last + 1);
    for (int x = first; x <= last; ++x) {
        const auto column = static_cast<float>(x);
        const float enters = std::max(left, column);
        const float leaves = std::min(right, column + 1);
        const float share = first == last ? height : height * (leaves - enters) / (right - left);
        const float uncovered = (enters + leaves) / 2 - column;
        mask[x] += share * (1 - uncovered);
        mask[x + 1] += share * uncovered;
    }
}

/// Raises the mask to the coverage of a line that fades to nothing at `reach` pixels from the segment.
void Canvas::addSegment(Point from, Point to, float reach, float softness) {
    const Point low = glm::min(from, to) - reach;
    const Point high = glm::max(from, to) + reach + 1.0f;
    const int first = indexOf(low.x, _side);
    const int end = indexOf(high.x, _side);
    if (first == end) return;

    const Point run = to - from;
    // The lower limit on the squared length makes a segment without length a round dot instead of
    // a division by zero.
    const Point perLength = run / std::max(glm::dot(run, run), 1e-6f);
    for (int y = indexOf(low.y, _side); y < indexOf(high.y, _side); ++y) {
        float* mask = touchMask(y, first, end - 1);
        for (int x = first; x < end; ++x) {
            const Point offset = Point(x, y) + 0.5f - from;
            const float distance = glm::length(offset - run * std::clamp(glm::dot(offset, perLength), 0.0f, 1.0f));
            // Taking the larger value keeps joints, where two segments overlap, from becoming
            // denser than the line.
            mask[x] = std::max(mask[x], glm::smoothstep(0.0f, softness, reach - distance));
        }
    }
}

float* Canvas::touchMask(int y, int first, int last) {
    _spans[y] = {std::min(_spans[y].first, first), std::max(_spans[y].last, last)};
    return &_mask[static_cast<size_t>(y) * (_side + maskMargin)];
}

void Canvas::paintMask(const Paint& paint, bool holdsDifferences) {
    for (int y = 0; y < _side; ++y) {
        const Span span = std::exchange(_spans[y], {_side, -1});
        if (span.last < span.first) continue;

        const glm::vec4 colour = colourAt(paint, y);
        const glm::ivec4 ink(colour + 0.5f);
        float* mask = &_mask[static_cast<size_t>(y) * (_side + maskMargin)];
        std::uint8_t* pixel = _picture.row(y).data() + static_cast<size_t>(span.first) * 3;
        float coverage = 0;
        for (int x = span.first; x <= std::min(span.last, _side - 1); ++x, pixel += 3) {
            coverage = (holdsDifferences ? coverage : 0) + std::exchange(mask[x], 0.0f);
            // Opposite windings sum to opposite signs and overlapping rings can pass 1, hence the
            // absolute value and the limit. Full coverage at opacity 1 gives a weight of 256,
            // which replaces the old colour completely.
            const int weight = static_cast<int>(std::min(std::abs(coverage), 1.0f) * colour.a * 256.5f);
            if (weight == 0) continue;
            const auto blend = [&](int old, int wanted) { return (old * (256 - weight) + wanted * weight + 128) >> 8; };
            pixel[0] = blend(pixel[0], ink.r);
            pixel[1] = blend(pixel[1], ink.g);
            pixel[2] = blend(pixel[2], ink.b);
        }
    }
}

}  // namespace bake::fleet
