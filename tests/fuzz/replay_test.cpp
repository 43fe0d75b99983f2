#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "fuzz/readers.h"

namespace {

class FuzzCasesTest : public testing::TestWithParam<fuzz::Reader> {};

// A case named seed* must be taken, or the fuzzer would start outside the reader's door; one named refused* must not.
TEST_P(FuzzCasesTest, SeedsAreTakenAndNoCaseBreaksTheReader) {
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(KAV_FUZZ_CASES "/" + std::string(GetParam().name))) {
        const std::string name = file.path().filename();
        SCOPED_TRACE(name);
        bool taken = false;
        EXPECT_NO_THROW(taken = GetParam().run(core::readFile(file.path())));
        const bool isSeed = name.starts_with("seed");
        if (isSeed || name.starts_with("refused")) {
            EXPECT_EQ(taken, isSeed);
        }
        seeds += isSeed;
    }
    EXPECT_GT(seeds, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCasesTest, testing::ValuesIn(fuzz::readers().begin(), fuzz::readers().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
