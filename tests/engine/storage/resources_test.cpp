/*
 * Checks that resources are found by name without extension across several folders, and that names
 * leading out of those folders find nothing.
 */
#include "engine/storage/resources.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/files.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(Resources, ALaterFolderOverridesAndNoNameLeavesTheFolders) {
    const support::TemporaryFolder folder;
    core::writeFile(folder / "packaged/json/a.json", "packaged a");
    core::writeFile(folder / "packaged/json/b.1.json", "packaged b");
    // Wins over the packaged one despite another extension, as its folder comes later in the list.
    core::writeFile(folder / "own/json/a.txt", "own a");
    core::writeFile(folder / "secret", "");
    const Resources resources({folder / "packaged", folder / "own"});

    EXPECT_EQ(resources.read("json/a"), "own a");
    // The dot belongs to the name and is not taken for the start of an extension.
    EXPECT_EQ(resources.read("json/b.1"), "packaged b");
    EXPECT_THROW(resources.read("json"), core::IoError);
    EXPECT_FALSE(resources.find("../secret"));
    EXPECT_FALSE(resources.find(folder / "secret"));
}

}  // namespace
}  // namespace engine
