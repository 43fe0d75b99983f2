#include "engine/player/options.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/errors.h"
#include "engine/player/application.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Outcome {
    int status;
    std::string errors;
};

Outcome run(std::vector<const char*> words, const std::function<void(const PlayerOptions&)>& body) {
    words.insert(words.begin(), "program");
    testing::internal::CaptureStderr();
    const int status = runWithOptions({"player", "Plays."}, static_cast<int>(words.size()), words.data(), body);
    return {status, testing::internal::GetCapturedStderr()};
}

TEST(PlayerOptionsTest, TheCommandLineBecomesThePlatform) {
    const support::TemporaryFolder first;
    const support::TemporaryFolder second;
    Platform platform;
    const Outcome outcome =
        run({"--resources", first.path().c_str(), "allowMouse", "--platform", "android", "--screen", "1080x1920",
             "--dpi", "420.5", "--resources", second.path().c_str()},
            [&](const PlayerOptions& options) { platform = makePlatform(options, first / "data"); });

    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(platform.id, PlatformId::Android);
    EXPECT_EQ(platform.screen, (Screen{1080, 1920, 420.5f}));
    EXPECT_THAT(platform.resourceFolders, ElementsAre(packagedResourceFolder(), first.path(), second.path()));
    EXPECT_THAT(platform.arguments, testing::Contains("allowMouse"));
}

TEST(PlayerOptionsTest, ABadOptionGetsTheUsageAndAFailureOneLine) {
    const std::vector<const char*> commandLines[] = {
        {"--colour"},          {"--platform", "amiga"}, {"--screen", "800"},           {"--screen", "0x600"},
        {"--screen", "8x6x4"}, {"--dpi", "0"},          {"--resources", "/not/there"},
    };
    for (const auto& words : commandLines) {
        const Outcome outcome = run(words, [](const PlayerOptions&) {});
        EXPECT_EQ(outcome.status, 2) << words.back();
        EXPECT_THAT(outcome.errors, HasSubstr("Usage: player"));
    }

    const Outcome failed = run({}, [](const PlayerOptions&) { throw core::Error("It broke"); });
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.errors, "player: It broke\n");
}

TEST(PlayerOptionsTest, TheDataFolderIsAlwaysTheApplicationsOwn) {
    const Application application{.name = "globe"};
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_DATA_HOME", "/data/", 1);
    EXPECT_EQ(dataFolderOf(application), "/data/globe");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(dataFolderOf(application), "/home/someone/.local/share/globe");
    unsetenv("HOME");
    EXPECT_THROW(dataFolderOf(application), core::InvalidOperationError);
}

}  // namespace
}  // namespace engine
