#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never runs backwards.
    virtual double seconds() const = 0;

    /// The calendar time, in milliseconds since 1970 UTC.
    virtual std::int64_t unixMilliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double seconds() const override;
    std::int64_t unixMilliseconds() const override;
};

/// A clock that moves only when told to. Main thread only.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startInUnixMilliseconds = SystemClock().unixMilliseconds())
        : _start(startInUnixMilliseconds) {}

    void advance(double seconds) { _seconds += seconds; }

    double seconds() const override { return _seconds; }
    std::int64_t unixMilliseconds() const override { return _start + static_cast<std::int64_t>(_seconds * 1000); }

private:
    std::int64_t _start;
    double _seconds = 0;
};

}  // namespace engine
