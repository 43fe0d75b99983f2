#pragma once

#include "engine/touch/gestures/clusters.h"
#include "engine/touch/gestures/two_point_gesture.h"

namespace kav::services::inputs {

/// A pinch that reports how far two fingers spread, in pixels, rather than by what factor.
class SimpleTouchDistanceGesture : public engine::TwoPointGesture {
public:
    /// What a listener throws goes to the console.
    core::Event<> scaleStarted;
    core::Event<> scaled;
    core::Event<> scaleCompleted;

    /// The centimetres by which the distance has to change before the pinch starts.
    float ScalingThreshold() const { return _scalingThreshold; }
    void setScalingThreshold(float centimeters) { _scalingThreshold = centimeters; }

    /// Of the last move that was reported; positive when the fingers spread.
    float LocalDeltaScale() const { return _localDeltaScale; }
    void setLocalDeltaScale(float pixels) { _localDeltaScale = pixels; }

protected:
    void touchesMoved(const engine::Touches& touches) override;
    void reset() override;

private:
    void onBegan() override;
    void onChanged() override;
    void onRecognized() override;
    void onFailed() override;
    void onCancelled() override { onFailed(); }
    void restart() override;

    bool passesThreshold(float spread);

    float _scalingThreshold = 0.5f;
    float _scalingBuffer = 0;
    bool _isScaling = false;
    float _localDeltaScale = 0;
};

/// The same between two groups of touches, so that it works with two hands as well.
class TouchDistanceGesture final : public SimpleTouchDistanceGesture {
public:
    void setMinPointsDistance(float centimeters) override;

private:
    void onEnabled() override { _clusters.setMinPointsDistance(minPointsDistanceInPixels()); }

    bool hasTwoPoints() const override { return _clusters.hasClusters(); }
    bool concerns(const engine::Touches&) const override { return true; }
    engine::Vector2 pointPosition(size_t index) const override { return _clusters.centerPosition(index); }
    engine::Vector2 previousPointPosition(size_t index) const override {
        return _clusters.previousCenterPosition(index);
    }

    void touchesBegan(const engine::Touches& touches) override;
    void touchesMoved(const engine::Touches& touches) override;
    void touchesEnded(const engine::Touches& touches) override;
    void reset() override;

    engine::Clusters _clusters;
};

}  // namespace kav::services::inputs
