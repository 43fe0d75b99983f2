#pragma once

#include <string>
#include <vector>

namespace engine {

/// What a run of frames cost, and what there is after it.
struct DriverStatistics {
    int frames = 0;
    int drawn = 0;
    double medianMs = 0;  ///< Of whole frames, with the drawing finished.
    double worstMs = 0;
    double logicMs = 0;  ///< The median without drawing.
    int drawCalls = 0;   ///< Of the last frame drawn.
    int objects = 0;     ///< Inactive ones too.
    int textures = 0;
    double residentMib = 0;

    std::string toJson() const;
};

/// Runs the current engine's frames and times them.
class FrameLog {
public:
    void runFrame();
    /// Of the frames since the last call.
    DriverStatistics take();

private:
    std::vector<double> _wholeMs;
    std::vector<double> _logicMs;
    int _drawn = 0;
    int _drawCalls = 0;
};

}  // namespace engine
