#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace kav::ui {

struct WhiteLineAngleControllerValues {
    engine::Handle<engine::Image> _startDot;
    engine::Handle<engine::Image> _endDot;
    engine::Handle<engine::Image> _verticalLine;
    engine::Handle<engine::Image> _horizontalLine;
    /// The line fades as its end comes this near to its start sideways. Negative for a line that may be upright.
    float _alphaMargin = 0;
};

/// The connector from what opened a panel to the panel: up or down from the start, then across, with a dot at each end.
/// Each new sequence kills the one before.
class WhiteLineAngleController final : public engine::Component, private WhiteLineAngleControllerValues {
public:
    using Values = WhiteLineAngleControllerValues;
    explicit WhiteLineAngleController(Values values) : Values(std::move(values)) {}

    /// In the space of the line's parent.
    void placeLine(engine::Vector2 startPosition, engine::Vector2 endPosition, float alpha);

    /// Activates the line and draws it from start to end.
    engine::Sequence createOpeningSequence();
    /// Retracts the line, and then deactivates it.
    engine::Sequence createCloseSequence();

private:
    engine::Sequence beginSequence();

    engine::Sequence _currentSequence;
};

}  // namespace kav::ui
