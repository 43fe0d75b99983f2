/*
 * Checks the conversion between Unix seconds and ticks, the snapping of times to a span, and the
 * local clock.
 */
#include "infrastructure/tasks/date_utils.h"

#include <cstdlib>
#include <ctime>

#include "core/errors.h"
#include "support/engine_test.h"

namespace kav::utils {
namespace {

TEST(DateUtils, UnixSecondsAreCutTowardZero) {
    const DateTime epoch = DateUtils::fromUnixTime(0);
    EXPECT_EQ(epoch.ticks, 621'355'968'000'000'000);
    // A second has ten million ticks, so this is 1.9 seconds. The half second before the epoch
    // below gives 0, where rounding down would give -1.
    EXPECT_EQ(DateUtils::toUnixTime(epoch + TimeSpan{19'000'000}), 1);
    EXPECT_EQ(DateUtils::toUnixTime(epoch + TimeSpan{-5'000'000}), 0);
    EXPECT_THROW(DateUtils::fromUnixTime(INT64_MAX), core::ArgumentError);
}

TEST(DateUtils, SnapsToMultiplesOfASpan) {
    const auto at = [](int minutes, int seconds = 0) { return DateUtils::fromUnixTime(minutes * 60 + seconds); };
    const TimeSpan span = TimeSpan::fromSeconds(300);
    EXPECT_EQ(DateUtils::floor(at(7), span), at(5));
    EXPECT_EQ(DateUtils::ceil(at(7), span), at(10));
    EXPECT_EQ(DateUtils::ceil(at(5), span), at(5));
    EXPECT_EQ(DateUtils::round(at(7), span), at(5));
    // 450 seconds lie exactly halfway between 300 and 600, and the half goes up.
    EXPECT_EQ(DateUtils::round(at(7, 30), span), at(10));
    EXPECT_EQ(DateUtils::round(TimeSpan{4}, {10}).ticks, 10);
    EXPECT_EQ(DateUtils::round(TimeSpan{3}, {10}).ticks, 0);
    EXPECT_THROW(DateUtils::floor(at(7), {}), core::ArgumentError);
}

using DateTimeTest = support::EngineTest;

TEST_F(DateTimeTest, NowIsTheEnginesClockInTheDevicesTimeZone) {
    // POSIX counts offsets westward, so -2 means two hours ahead of UTC. The C library takes up
    // the change at tzset, and both steps are undone at the end because the variable belongs to
    // the whole process.
    setenv("TZ", "EAST-2", 1);
    tzset();
    EXPECT_EQ(DateUtils::toUnixTime(DateTime::now()), clock->unixMilliseconds() / 1000 + 2 * 3600);
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace kav::utils
