#pragma once

#include "engine/touch/gestures/gesture.h"

namespace engine {

/// The base of gestures that follow two points: by default the first two touches. A subclass begins and changes the
/// gesture from `touchesMoved`; the base ends it when the two points are no longer there.
class TwoPointGesture : public Gesture {
public:
    /// Centimetres. Points nearer than this are too unsteady to measure with.
    float minPointsDistance() const { return _minPointsDistance; }
    virtual void setMinPointsDistance(float centimeters) { _minPointsDistance = centimeters; }
    float minPointsDistanceInPixels() const { return pixelsIn(_minPointsDistance); }

    /// `screenPosition` and `previousScreenPosition` on the transform plane, which goes through the object and faces
    /// the first touch's camera.
    const Vector3& worldCenter() const { return _worldCenter; }
    const Vector3& previousWorldCenter() const { return _previousWorldCenter; }

protected:
    TwoPointGesture() : Gesture(Kind::Lasting) {}

    virtual bool hasTwoPoints() const { return activeTouches().size() >= 2; }
    /// Whether one of the touches has a part in the two points.
    virtual bool concerns(const Touches& touches) const;
    /// `index` is 0 or 1.
    virtual Vector2 pointPosition(size_t index) const { return activeTouches().at(index)->position; }
    virtual Vector2 previousPointPosition(size_t index) const { return activeTouches().at(index)->previousPosition; }

    /// Stores both as the screen positions, and their projections as the world centres.
    void setCenters(Vector2 center, Vector2 previousCenter);

    void touchesEnded(const Touches& touches) override;

private:
    Vector3 project(Vector2 screenPosition) const;

    float _minPointsDistance = 0.5f;
    Vector3 _worldCenter{0};
    Vector3 _previousWorldCenter{0};
};

}  // namespace engine
