/*
 * Runs the fetching script through CMake in a temporary folder, with a small shell script in place
 * of npm. SetUp packs an archive and notes its checksum; a test may then alter or delete the
 * archive before fetch() to provoke a failure. Each run() overwrites the `output` file, so
 * output() shows the latest command.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "core/files.h"
#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;

/// Runs the build's fetching script against an npm that hands out one small package and notes each call.
class PackageFetch : public testing::Test {
protected:
    void SetUp() override {
        core::writeFile(_folder / "package/maps/data.txt", "the data");
        // Logs its second argument and copies the archive to where it is run. Without the archive
        // cp fails, and this npm with it.
        core::writeFile(_folder / "npm", fmt::format("#!/bin/sh\necho \"$2\" >> '{0}/calls'\n"
                                                     "cp '{0}/published.tgz' sample-1.0.0.tgz\n",
                                                     _folder.path()));
        ASSERT_TRUE(run("chmod +x npm && tar czf published.tgz package && sha256sum published.tgz"));
        // sha256sum prints the 64 hex digits first, and the commands before it print nothing.
        _checksum = output().substr(0, 64);
    }

    bool run(const std::string& command) const {
        return std::system(fmt::format("cd '{}' && ({}) > output 2>&1", _folder.path(), command).c_str()) == 0;
    }

    bool fetch() const {
        // The changed PATH finds this npm first. CMake wants the definitions before -P.
        return run(
            fmt::format(R"(PATH="$PWD:$PATH" '{}' -DNAME=sample -DVERSION=1.0.0 -DSHA256={} -DFILES=maps/data.txt )"
                        R"(-DDOWNLOADS="$PWD/downloads" -DDESTINATION="$PWD/data" -P '{}')",
                        KAV_CMAKE, _checksum, KAV_FETCH_SCRIPT));
    }

    std::string output() const { return core::readFile(_folder / "output"); }
    bool exists(std::string_view name) const { return std::filesystem::exists(_folder / name); }

    support::TemporaryFolder _folder;
    std::string _checksum;
};

TEST_F(PackageFetch, FetchesOnceAndUnpacks) {
    ASSERT_TRUE(fetch()) << output();
    ASSERT_TRUE(fetch()) << output();
    EXPECT_EQ(core::readFile(_folder / "data/data.txt"), "the data");
    // One line for two fetches: the second must not ask npm again.
    EXPECT_EQ(core::readFile(_folder / "calls"), "sample@1.0.0\n");
}

TEST_F(PackageFetch, AWrongChecksumStopsTheBuild) {
    ASSERT_TRUE(run("echo altered > package/maps/data.txt && tar czf published.tgz package"));
    EXPECT_FALSE(fetch());
    EXPECT_THAT(output(), testing::AllOf(HasSubstr("sample 1.0.0 has a wrong checksum"), HasSubstr(_checksum)));
    EXPECT_FALSE(exists("downloads/sample-1.0.0.tgz"));

    // A wrong archive already among the downloads is another case: the message asks to delete it,
    // and nothing is unpacked.
    ASSERT_TRUE(run("cp published.tgz downloads/sample-1.0.0.tgz"));
    EXPECT_FALSE(fetch());
    EXPECT_THAT(output(), HasSubstr("Delete " + _folder / "downloads/sample-1.0.0.tgz"));
    EXPECT_FALSE(exists("data/data.txt"));
}

TEST_F(PackageFetch, SaysWhatToDoWhenNpmFails) {
    ASSERT_TRUE(run("rm published.tgz"));
    EXPECT_FALSE(fetch());
    EXPECT_THAT(output(), HasSubstr("put sample-1.0.0.tgz into"));
}

}  // namespace
