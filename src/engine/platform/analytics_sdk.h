#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Stands in for a device's usage-analytics SDK: it keeps its options and its latest events, and sends nothing off the
/// machine. Main thread only.
class AnalyticsSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        std::string apiKey;
        bool crashReporting = false;
        bool verboseLogging = false;
        bool messaging = false;

        bool operator==(const Options&) const = default;
    };

    struct Event {
        std::string name;
        std::optional<Parameters> parameters;
        bool timed = false;

        bool operator==(const Event&) const = default;
    };

    static constexpr size_t EVENTS_KEPT = 1000;

    void start(Options options) { _options = std::move(options); }
    /// Throws InvalidOperationError before `start`.
    void logEvent(Event event);

    /// Nothing before `start`.
    const std::optional<Options>& options() const { return _options; }
    /// Oldest first.
    const std::vector<Event>& events() const { return _events; }

private:
    std::optional<Options> _options;
    std::vector<Event> _events;
};

}  // namespace engine
