/*
 * Checks what an upgrade check deletes from the persistent folder and what it must spare. Files
 * are laid out by hand, the check runs, and the folder is inspected; a marker file left by the
 * first check keeps later ones from clearing again.
 */
#include "app/upgrades_manager.h"

#include <filesystem>

#include "core/files.h"
#include "engine/storage/player_settings.h"
#include "support/engine_test.h"

namespace kav::view {
namespace {

namespace fs = std::filesystem;

class Upgrades : public support::EngineTest {
protected:
    static std::string stored(const std::string& name) { return engine::platform().persistentDataFolder + "/" + name; }
};

TEST_F(Upgrades, OnlyTheFirstCheckClearsTheCacheAndThePreferences) {
    for (const char* name : {"data/json/a.json", "logs/1.log", "oldlogs/2.log", "loose.txt"})
        core::writeFile(stored(name), "x");
    // A read-only file must not stop the removal of its folder.
    fs::permissions(stored("data/json/a.json"), fs::perms::owner_read);
    engine::playerSettings().setInt("count", 1);
    // Saved to storage, so that clearing the values in memory alone would not pass after the
    // restart.
    engine::playerSettings().save();

    UpgradesManager::checkUpgrades();
    restart();
    EXPECT_FALSE(fs::exists(stored("data")));
    for (const char* name : {"logs/1.log", "oldlogs/2.log", "loose.txt"}) EXPECT_TRUE(fs::exists(stored(name))) << name;
    EXPECT_FALSE(engine::playerSettings().findInt("count"));
    EXPECT_EQ(core::readFile(stored("jpegConverter")), "1.0");

    // Written after the first check, so it would vanish if the second cleared the folder again.
    core::writeFile(stored("data/b.json"), "x");
    UpgradesManager::checkUpgrades();
    EXPECT_TRUE(fs::exists(stored("data/b.json")));
}

TEST_F(Upgrades, SymbolicLinksAreNotFollowed) {
    const support::TemporaryFolder outside;
    core::writeFile(outside / "precious", "x");
    fs::create_directories(stored("data"));
    // One link lies beside the data folder and one inside it; the file behind them must survive
    // the removal.
    fs::create_directory_symlink(outside.path(), stored("link"));
    fs::create_directory_symlink(outside.path(), stored("data/link"));

    UpgradesManager::checkUpgrades();
    EXPECT_FALSE(fs::exists(stored("data")));
    EXPECT_TRUE(fs::exists(outside / "precious"));
}

}  // namespace
}  // namespace kav::view
