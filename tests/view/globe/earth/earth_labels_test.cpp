/*
 * Checks which labels the globe shows from a camera position, how a tab-separated table turns into
 * labels, and which city labels give way to sites. Layer, manager and masker are driven directly:
 * labels go in first, then the camera or the visibility of a kind of site changes, and the test
 * reads which names are left.
 */
#include <gmock/gmock.h>

#include "core/encoding.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "support/fleet/fleet_test.h"
#include "view/globe/labels/city_label_masker.h"
#include "view/globe/labels/earth_labels_manager.h"

namespace kav::view::orbitalPage::earth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Mode = EarthLabel::DisplayMode;

constexpr auto CITY = EarthIconType::CITY_NAME;

using EarthLabelsTest = support::FleetTest;

TEST_F(EarthLabelsTest, TheWindowFollowsTheCameraRoundTheWorld) {
    EarthLabelsLayer layer({2.6f, 0.9f, 30, 1});
    for (const auto& [name, lon, lat] :
         {std::tuple{"west", -14.5f, 0.f}, {"east", 16.5f, 0.f}, {"north", -0.25f, 16.f}, {"far", 180.f, 0.f}})
        layer.addLabel(name, lon, lat, CITY, 1, Mode::NORMAL);
    layer.addLabel("hidden", 0, 0, CITY, 1, Mode::HIDDEN);
    layer.prepare();

    EarthIconManager icons;
    const auto shownFrom = [&](float longitude, float latitude, float zoom = 1) {
        layer.update(longitude, latitude, zoom, icons);
        std::vector<std::string> names;
        for (const auto& icon : icons.visibleIcons()) names.push_back(*icon->label);
        return names;
    };
    // The window reaches 15 degrees to either side: "west" is 15 away and shown, "east" is 16 away
    // and not.
    EXPECT_THAT(shownFrom(0.5f, 0.5f), ElementsAre("west"));
    // "north" is now 14.7 degrees away and would fit, but the camera has moved only 0.8 degrees,
    // so the old choice stands.
    EXPECT_THAT(shownFrom(0.5f, 1.3f), ElementsAre("west")) << "less than a degree north of the last refresh";
    EXPECT_THAT(shownFrom(0.5f, 1.7f), UnorderedElementsAre("west", "north"));
    EXPECT_THAT(shownFrom(1.5f, 1.7f), UnorderedElementsAre("north", "east"));
    EXPECT_THAT(shownFrom(-3, 1.7f), UnorderedElementsAre("west", "north"));
    // From -179 to 180 is one degree across the date line, not 359.
    EXPECT_THAT(shownFrom(-179, 0), ElementsAre("far"));
    EXPECT_THAT(shownFrom(-179, 0, 0.89f), IsEmpty());
}

TEST_F(EarthLabelsTest, ATableIsReadUpToItsFirstBadLine) {
    for (const std::string bad : {"B\teast\t0\t1", "B\t1\t2", "B\t-361\t0\t1", "B\t0\tnan\t1"}) {
        EarthLabelsManager manager;
        const std::string table = "\xEF\xBB\xBFname\nSão Paulo\t-46.5\t-23.5\t5\t2\n" + bad + "\nC\t0\t0\t1";
        EXPECT_THAT([&] { manager.addLabelsFromFile(core::Encoding("UTF-16").bytesOf(table), CITY, CITY_LAYERS); },
                    testing::ThrowsMessage<core::FormatError>("Error at line 1 : " + bad));
        const EarthLabels labels = manager.getLabels(CITY);
        ASSERT_EQ(labels.size(), 1U);
        EXPECT_EQ(labels[0]->text, "São Paulo");
        // Western longitudes are stored as eastern ones: -46.5 + 360 = 313.5.
        EXPECT_EQ(labels[0]->lon, 313.5f);
        EXPECT_EQ(labels[0]->displayMode, Mode::TEXT_ON_LEFT);
    }
}

TEST_F(EarthLabelsTest, ACityBesideASiteIsMaskedWhileThatKindOfSiteIsShown) {
    EarthLabelsManager manager;
    manager.addLabelsFromFile("name\nMiami\t-80.5\t26\t1\nParis\t2.5\t49\t3\nLyon\t3.5\t49\t9", CITY, CITY_LAYERS);
    const auto masked = [&] {
        std::vector<std::string> names;
        for (const auto& label : manager.getLabels(CITY))
            if (label->isHiddenByOfficeOrTeleport()) names.push_back(label->text);
        return names;
    };
    auto& sites = service<services::staticMarkers::StaticMarkersService>();
    auto& masker = root().addChild().add<CityLabelMasker>();
    context.InjectDependencies(masker);
    masker.setLabels(manager.getLabels(CITY));
    sites.setOfficesVisibility(true);
    // The first masking waits for queued tasks. The switches below show their effect at once.
    finishQueuedTasks();
    EXPECT_THAT(masked(), ElementsAre("Paris"));

    sites.setOfficesVisibility(false);
    sites.setTeleportsVisibility(true);
    EXPECT_THAT(masked(), ElementsAre("Miami"));
}

}  // namespace
}  // namespace kav::view::orbitalPage::earth
