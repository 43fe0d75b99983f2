/*
 * Times each frame of the current engine on the real clock and sums up a run of them. Each frame
 * adds to a list of whole times and a list of times without drawing; taking the statistics turns
 * both into medians and a worst case, then starts a new run. Object, texture and memory figures
 * are read only at that moment, so they describe the state after the last frame.
 */
#include "drive/frame_log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "drive/targets.h"
#include "engine/platform/clock.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

/// 0 without values.
double quantile(std::vector<double> values, double fraction) {
    // The index is rounded down and nothing is interpolated: of four values, 0.5 gives 3 * 0.5 =
    // 1.5, so index 1, the lower middle one.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(static_cast<double>(values.size() - 1) * fraction)];
}

double residentMib() {
    // The second figure is the resident size in pages; the first is read only to get past it.
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

std::string DriverStatistics::toJson() const {
    return fmt::format(R"({{"frames": {}, "drawn": {}, "median_ms": {:.3f}, "worst_ms": {:.3f}, "logic_ms": {:.3f}, )"
                       R"("draw_calls": {}, "objects": {}, "textures": {}, "rss_mib": {:.1f}}})",
                       frames, drawn, medianMs, worstMs, logicMs, drawCalls, objects, textures, residentMib);
}

void FrameLog::runFrame() {
    RenderSystem& renderer = RenderSystem::current();
    const SystemClock realTime;
    const double start = realTime.seconds();
    Engine::current().runFrame();
    double logicSeconds = realTime.seconds() - start;

    // The logic time was read before finish(), so only drawSeconds has to come off it. The whole
    // time is read afterwards and includes the wait.
    if (const FrameStatistics& frame = renderer.lastFrame(); frame.drawn) {
        renderer.finish();
        logicSeconds -= frame.drawSeconds;
        ++_drawn;
        _drawCalls = frame.drawCalls;
    }
    _wholeMs.push_back((realTime.seconds() - start) * 1000);
    _logicMs.push_back(logicSeconds * 1000);
}

DriverStatistics FrameLog::take() {
    const DriverStatistics statistics{
        .frames = static_cast<int>(_wholeMs.size()),
        .drawn = _drawn,
        .medianMs = quantile(_wholeMs, 0.5),
        .worstMs = quantile(_wholeMs, 1),
        .logicMs = quantile(_logicMs, 0.5),
        .drawCalls = _drawCalls,
        .objects = static_cast<int>(objectsBeneath(Engine::current().root(), false).size()),
        .textures = RenderSystem::current().resourceCounts().textures,
        .residentMib = residentMib(),
    };
    *this = {};
    return statistics;
}

}  // namespace engine
