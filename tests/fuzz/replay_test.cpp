#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "fuzz/readers.h"

namespace {

class FuzzCasesTest : public testing::TestWithParam<fuzz::Reader> {};

// A seed that is refused would leave the fuzzer outside the reader's door.
TEST_P(FuzzCasesTest, SeedsAreTakenAndNoCaseBreaksTheReader) {
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(KAV_FUZZ_CASES "/" + std::string(GetParam().name))) {
        const std::string name = file.path().filename();
        SCOPED_TRACE(name);
        bool taken = false;
        EXPECT_NO_THROW(taken = GetParam().run(core::readFile(file.path())));
        if (!name.starts_with("seed")) continue;
        EXPECT_TRUE(taken);
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCasesTest, testing::ValuesIn(fuzz::readers().begin(), fuzz::readers().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
