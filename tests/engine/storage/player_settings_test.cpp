/*
 * Checks that player settings survive a restart through their file, and that a file with any fault
 * is dropped whole with a single warning.
 */
#include "engine/storage/player_settings.h"

#include <filesystem>

#include "core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PlayerSettingsTest = support::EngineTest;

TEST_F(PlayerSettingsTest, KeepsAnyTextAndOneValueForEachKeyThoughItsFolderWasDeleted) {
    // Holds what could upset a file of lines and tabs: escapes, separators, a line reading "end".
    // The length is given because the zero byte would otherwise end the text after 13 of its 16
    // bytes.
    const std::string awkward("%0A\t%25\r\nend\n\0é", 16);
    playerSettings().setString(awkward, awkward);
    playerSettings().setString("changed", "5");
    playerSettings().save();
    // The next save has to make the folder again.
    std::filesystem::remove_all(folder / "data");
    playerSettings().setInt("changed", 6);
    playerSettings().save();

    restart();
    EXPECT_EQ(playerSettings().findString(awkward), awkward);
    EXPECT_EQ(playerSettings().findInt("changed"), 6);
    EXPECT_EQ(playerSettings().findString("changed"), std::nullopt);

    playerSettings().deleteAll();
    playerSettings().save();
    restart();
    EXPECT_FALSE(playerSettings().findString(awkward) || playerSettings().findInt("changed"));
}

TEST_F(PlayerSettingsTest, ADamagedFileStartsEmptyWithAWarning) {
    const std::string path = playerSettings().path();
    // Empty, without its closing line, with a number that is none, and with a stray byte. The good
    // line for "a" must not be kept from any of them.
    for (const char* content : {"", "int\ta\t1\n", "int\ta\t1\nint\tb\tx\nend\n", "int\ta\t1\n\xFF\nend\n"}) {
        core::writeFile(path, content);
        restart();
        EXPECT_EQ(playerSettings().findInt("a"), std::nullopt) << content;
        EXPECT_EQ(console.take("damaged"), 1) << content;
    }
}

}  // namespace
}  // namespace engine
