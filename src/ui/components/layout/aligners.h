#pragma once

// Not used by the application; kept for layouts that snap one element beside another.

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace kav::ui::utils {

struct AlignerValues {
    engine::Handle<engine::RectTransform> _anchor;
    float _margin = 0;  ///< In the units of the anchor's module.
};

/// Snaps its object to a whole pixel beside another, during the first six frames while layout settles.
class Aligner : public engine::Component, private AlignerValues {
public:
    using Values = AlignerValues;

protected:
    Aligner(engine::Axis axis, Values values) : Values(std::move(values)), _axis(axis) {}

private:
    void onFirstFrame() override { align(); }
    void onFrame() override;
    void align() const;

    engine::Axis _axis;
    int _frameCount = 0;
};

class HorizontalAligner final : public Aligner {
public:
    explicit HorizontalAligner(Values values) : Aligner(engine::Axis::Horizontal, std::move(values)) {}
};

class VerticalAligner final : public Aligner {
public:
    explicit VerticalAligner(Values values) : Aligner(engine::Axis::Vertical, std::move(values)) {}
};

/// Keeps the offset from `target` that its object had on its first frame.
class TransformSync final : public engine::Component {
public:
    explicit TransformSync(engine::Handle<engine::RectTransform> target) : target(std::move(target)) {}

    engine::Handle<engine::RectTransform> target;

private:
    void onFirstFrame() override { offset = transform().position() - target->position(); }
    void onFrame() override { transform().setPosition(target->position() + offset); }

    engine::Vector3 offset{0};
};

}  // namespace kav::ui::utils
