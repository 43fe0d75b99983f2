#include "engine/platform/url_opener.h"

#include <filesystem>

#include "core/errors.h"
#include "core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using UrlOpenerTest = support::EngineTest;

TEST_F(UrlOpenerTest, TheLongestLinkArrivesUntouchedAsOneArgument) {
    const std::string program = folder / "opener";
    core::writeFile(program, "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.got\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    SystemUrlOpener opener(program);
    std::string link = "tel:+33 1; echo $(id) `id` 'a' \"b\" &";
    link.resize(opener.longestUrl(), 'x');
    opener.open(link);

    ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(program + ".got"); }));
    EXPECT_TRUE(core::readFile(program + ".got") == "1|" + link);
}

TEST_F(UrlOpenerTest, ReportsWhatCannotBeHandedOver) {
    SystemUrlOpener opener(folder / "missing");
    EXPECT_THROW(opener.open("https://example.org"), core::IoError);
    EXPECT_THROW(opener.open("--help"), core::ArgumentError);
}

}  // namespace
}  // namespace engine
