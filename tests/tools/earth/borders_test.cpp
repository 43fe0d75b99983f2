/*
 * Bakes two short border lines and reads the bytes back: a count, then four floats for each
 * segment.
 */
#include "bake/earth/borders.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>

namespace bake {
namespace {

using Segment = std::array<float, 4>;

TEST(Borders, DropInvisibleDetailAndCutLongStretches) {
    // (10.3, 49.001) lies almost on the line and goes; the two degrees from 10 to 12 become two
    // segments.
    const std::string file = bordersFile({{{10, 49}, {10.3, 49.001}, {12, 49}, {12, 49.5}}, {{-1, -2}, {-1.5, -2}}});

    std::vector<Segment> segments(4);
    ASSERT_EQ(file.size(), 4 + sizeof(Segment) * segments.size());
    EXPECT_EQ(file.substr(0, 4), std::string("\4\0\0\0", 4));
    std::memcpy(segments.data(), file.data() + 4, file.size() - 4);
    EXPECT_THAT(segments, testing::ElementsAre(Segment{10, 49, 11, 49}, Segment{11, 49, 12, 49},
                                               Segment{12, 49, 12, 49.5}, Segment{-1, -2, -1.5, -2}));
}

}  // namespace
}  // namespace bake
