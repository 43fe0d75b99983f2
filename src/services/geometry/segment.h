#pragma once

namespace kav::view::orbitalPage::footprints {

/// An edge of a ring in the plane of longitude (x) and latitude (y), kept with its lower end first.
class Segment {
public:
    constexpr Segment(float x0, float y0, float x1, float y1)
        : _x0(y0 <= y1 ? x0 : x1), _y0(y0 <= y1 ? y0 : y1), _x1(y0 <= y1 ? x1 : x0), _y1(y0 <= y1 ? y1 : y0) {}

    constexpr float x0() const { return _x0; }
    constexpr float y0() const { return _y0; }
    constexpr float x1() const { return _x1; }
    constexpr float y1() const { return _y1; }
    constexpr float minX() const { return _x0 < _x1 ? _x0 : _x1; }
    constexpr float maxX() const { return _x0 < _x1 ? _x1 : _x0; }

    /// Whether the ray from the point towards smaller x crosses it. The lower end counts and the upper does not, so a
    /// ray through a vertex crosses only one of the two edges that it passes between.
    constexpr bool isTraversedByLeftRayTo(float x, float y) const {
        if (!(_y0 <= y && y < _y1) || x < minX()) return false;
        return x >= maxX() || (_x1 - _x0) * (y - _y0) - (x - _x0) * (_y1 - _y0) <= 0;
    }

private:
    float _x0;
    float _y0;
    float _x1;
    float _y1;
};

}  // namespace kav::view::orbitalPage::footprints
