/*
 * Drives an icon manager through its add, remove and visibility calls and compares what it
 * announces. The fixture folds both signals into one string, "+label" for an added icon and
 * "-label" for a removed one, so one comparison checks which icon was meant and in what order. The
 * last test needs no manager: it uses a set to check equality and hashing of descriptions.
 */
#include "services/icons/earth_icon_manager.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace kav::services::earthIconManager {
namespace {

using testing::ElementsAre;

class EarthIcons : public testing::Test {
protected:
    EarthIcons() {
        icons.iconAdded.add([this](const IconDescriptionPtr& icon) { events += "+" + *icon->label; });
        icons.iconRemoved.add([this](const IconDescriptionPtr& icon) { events += "-" + *icon->label; });
    }

    void add(const char* id, EarthIconType type, const char* label) { icons.addIcon(id, {}, type, label, {}, 1); }

    EarthIconManager icons;
    std::string events;
};

TEST_F(EarthIcons, RemovalTakesTheFirstIconOfThatIdAndType) {
    add("x", EarthIconType::TELEPORT, "a");
    add("x", EarthIconType::OFFICE, "b");
    add("x", EarthIconType::OFFICE, "c");
    icons.removeIcon("y", EarthIconType::OFFICE);
    icons.removeIcon("x", EarthIconType::LOCATION);
    icons.removeIcon("x", EarthIconType::OFFICE);
    EXPECT_EQ(events, "+a+b+c-b");
    EXPECT_EQ(icons.visibleIcons().size(), 2U);
}

TEST_F(EarthIcons, AHiddenTypeIsKeptUpToDateInSilence) {
    add("1", EarthIconType::CITY_NAME, "a");
    add("2", EarthIconType::CITY_NAME, "b");
    // Hiding announces every shown icon of the type as removed, "-a-b". Adding c and removing a
    // afterwards is silent, and showing the type again announces what is left by then, "+b+c".
    icons.setTypeVisibility(EarthIconType::CITY_NAME, false);
    add("3", EarthIconType::CITY_NAME, "c");
    add("4", EarthIconType::OFFICE, "d");
    icons.removeIcon("1", EarthIconType::CITY_NAME);
    EXPECT_THAT(icons.visibleIcons(), ElementsAre(testing::Pointee(testing::Field(&IconDescription::id, "4"))));

    icons.setTypeVisibility(EarthIconType::CITY_NAME, true);
    EXPECT_EQ(events, "+a+b-a-b+d+b+c");
}

TEST(IconDescription, IsTheSameWhereverItStandsAndHoweverLarge) {
    // Position, user data and scale do not count, so the second entry folds into the first.
    // Another id, another type, or an empty label instead of none keeps an entry apart: five go
    // in, four remain.
    const std::unordered_set<IconDescription> distinct = {
        {.id = "a"},
        {.id = "a", .position = {1, 2}, .userData = 3, .scale = 4},
        {.id = "b"},
        {.id = "a", .type = EarthIconType::OFFICE},
        {.id = "a", .label = ""},
    };
    EXPECT_EQ(distinct.size(), 4U);
}

}  // namespace
}  // namespace kav::services::earthIconManager
