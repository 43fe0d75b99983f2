/*
 * Tests the satellite panels against content that arrives late, out of order, empty or not at all.
 * A fake content source files its requests as open tasks under URL or satellite name; the tests
 * look a task up, let it succeed or fail when they choose, and then check what is displayed, what
 * was asked for and what is still held in memory. Frames or seconds have to run between steps
 * where a panel asks for its next picture only with time.
 */
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/raw_image.h"
#include "services/content/asset_accessor.h"
#include "support/fleet/fleet_test.h"
#include "support/task_outcome.h"
#include "ui/components/animations/rotator.h"
#include "ui/components/i18n/localization_manager.h"
#include "ui/screen/satellite/big/detailed_info_panel.h"
#include "ui/screen/satellite/big/footprint_2d_panel.h"
#include "ui/screen/satellite/small/satellite_small_panel.h"

namespace kav::ui::screen::satellitePanel {
namespace {

using namespace engine;
using namespace services::kavResourceAccessor;
using services::TextTask;
using services::TexturePtr;
using services::TextureTask;
using testing::ElementsAre;
using testing::IsEmpty;

TexturePtr texture(int width = 1, int height = 1) {
    return std::make_shared<Texture>(Bitmap(width, height, 3));
}

/// Answers when the test says so.
struct SlowContent final : AssetAccessor, KAVResourceAccessor {
    // An entry means that the picture was asked for, so the tests use the size and keys of this
    // map as the record of requests. Asking again for the same URL replaces the task.
    std::map<std::string, std::shared_ptr<support::ManualTask<TexturePtr>>> pictures;        ///< By URL.
    std::map<std::string, std::shared_ptr<support::ManualTask<model::OptionalText>>> lists;  ///< By satellite.

    // Footprint images are filed with the channel logos, under their URL, which must be set.
    TextureTask GetTexture(const model::FootprintImage& image) override { return loadChannelIcon(*image.url); }
    TextureTask loadChannelIcon(const std::string& url) override {
        return pictures[url] = support::manualTask<TexturePtr>();
    }
    TextTask loadSatelliteChannelsJson(const std::string& name) override {
        return lists[name] = support::manualTask<model::OptionalText>();
    }

    // These answer with an empty task and leave no trace in the maps, so they do not count as
    // requests.
    services::BytesTask GetTextureBytes(const model::FootprintImage&) override { return {}; }
    TextTask loadOfficeJson() override { return {}; }
    TextTask loadConnectionsJson() override { return {}; }
    TextTask loadFootprintJson(const model::FootprintInfoPtr&) override { return {}; }
    TextureTask loadFootprint2DImage(const model::FootprintInfoPtr&) override { return {}; }
    TextureTask loadFootprint2DThumbnail(const model::FootprintInfoPtr&) override { return {}; }
    services::TaskPtr<VisibleSatelliteIds> getVisibleSatellites(model::Coordinate) override { return {}; }
};

// Lines end at \r\n. One ending in a full stop keeps its break, while the others, blank ones
// included, get a space: "Two", an empty line and "three" become "Two  three ". A lone \n does not
// end a line, so "One\ntwo." is a single line and keeps its full stop and break.
TEST(SatelliteDescription, KeepsALineBreakOnlyAfterAFullStop) {
    EXPECT_EQ(smallPanel::SatelliteInfoPanel::cleanupDescription("One.\r\nTwo\r\n\r\nthree"), "One.\r\nTwo  three ");
    EXPECT_EQ(smallPanel::SatelliteInfoPanel::cleanupDescription("One\ntwo."), "One\ntwo.\r\n");
}

class Channels : public support::FleetTest {
protected:
    // The members below are initialised before this body runs, so both the panel and its content
    // source exist by now.
    Channels() { panel.setup(slow); }

    // Handed to the panel as the function that makes one icon; the panel itself decides how many
    // there are and names them.
    static ChannelIcon& icon(SceneObject& parent) {
        SceneObject& object = parent.addRect();
        return object.add<ChannelIcon>({object.add<RawImage>(), object.add<LayoutElement>()});
    }

    /// Channels named, and with logos at, `prefix` and a number from 0.
    void deliverList(const std::string& satellite, const std::string& prefix, int count) const {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += fmt::format(R"({0}{{"name": "{1}{2}", "logo_url": "{1}{2}"}})", i ? "," : "", prefix, i);
        // at() throws if the panel has not asked for this satellite's list, so the delivery is
        // also a check of the request.
        slow->lists.at(satellite)->succeed(R"({"channels": [)" + list + "]}");
    }

    // Fails with an exception if the logo was not asked for. The frames afterwards let the panel
    // place it and ask for the next one.
    void deliverLogo(const std::string& url, const TexturePtr& logo = texture()) {
        slow->pictures.at(url)->succeed(logo);
        runFrames();
    }

    // Names of the icons in display order; a logo that was empty or failed is missing from them.
    std::vector<std::string> placed() const {
        std::vector<std::string> names;
        for (const auto& child : logos.children()) names.push_back(child->name());
        return names;
    }

    std::shared_ptr<SlowContent> slow = std::make_shared<SlowContent>();
    SceneObject& logos = root().addRect();
    ChannelsPanel& panel = logos.add<ChannelsPanel>({logos.rect(), &icon, 50});
};

TEST_F(Channels, TheFirstTwentyLogosComeOneAtATimeAndOnlyWhileShown) {
    panel.setSatellite(fleet.satellite("KAV-2"));
    deliverList("KAV-2", "a", 35);
    // The list is known, but a hidden panel asks for no logos.
    EXPECT_THAT(slow->pictures, IsEmpty());

    panel.show();
    runFrames(3);
    EXPECT_EQ(slow->pictures.size(), 1u);
    deliverLogo("a0", texture(200, 100));
    // A logo of 200 x 100 is fitted to the width of 50 given to the panel and keeps its
    // proportions, hence 25.
    EXPECT_EQ(logos.child(0).get<LayoutElement>().preferredWidth(), 50);
    EXPECT_EQ(logos.child(0).get<LayoutElement>().preferredHeight(), 25);

    deliverLogo("a1", nullptr);
    panel.hide();
    // The failure arrives while the panel is hidden. It is reported, but `a3` is asked for only
    // after the panel is shown again.
    slow->pictures.at("a2")->fail("Gone");
    EXPECT_EQ(console.take("could not download icon for channel a2"), 1);
    EXPECT_EQ(console.take("Task execution failed"), 1);
    runFrames();
    EXPECT_FALSE(slow->pictures.contains("a3"));

    panel.show();
    // Each delivery must cause the next request, or at() throws on the following turn.
    for (int i = 3; i < 20; ++i) deliverLogo("a" + std::to_string(i));
    EXPECT_EQ(slow->pictures.size(), 20u);
    // Of the twenty logos asked for, `a1` was empty and `a2` failed, which leaves 18; the
    // remaining 15 of the list are not requested.
    EXPECT_EQ(placed().size(), 18u);
}

TEST_F(Channels, WhatComesForAnEarlierSatelliteIsNotShown) {
    panel.show();
    panel.setSatellite(fleet.satellite("KAV-2"));
    deliverList("KAV-2", "a", 2);
    deliverLogo("a0");
    panel.setSatellite(fleet.satellite("KAV-3"));
    panel.setSatellite(fleet.satellite("KAV-10"));
    // KAV-3 was replaced before its list came, so the list is dropped and the logos stay hidden
    // until that of KAV-10 arrives.
    deliverList("KAV-3", "b", 2);
    EXPECT_FALSE(logos.activeSelf());

    deliverList("KAV-10", "c", 1);
    // Asked for while KAV-2 was selected. It must not appear among the logos of KAV-10.
    deliverLogo("a1");
    deliverLogo("c0");
    EXPECT_THAT(placed(), ElementsAre("c0"));

    // From here on the map shows new requests only. Both logos of KAV-2 appear without one, so
    // they were remembered, including `a1`, which came after the satellite had changed.
    slow->pictures.clear();
    panel.setSatellite(fleet.satellite("KAV-2"));
    deliverList("KAV-2", "a", 2);
    runFrames();
    EXPECT_THAT(placed(), ElementsAre("a0", "a1"));
    EXPECT_THAT(slow->pictures, IsEmpty());
}

TEST_F(Channels, DetailsOfASatelliteOfWhichLittleIsKnown) {
    root().addChild().add<ui::utils::i18n::LocalizationManager>("bigSatellitePanel.noDescription = Nothing");
    const auto text = [&]() -> Text& { return root().addRect().add<Text>(); };
    const DetailedInfoPanelValues texts{text(), text(), text(), text(), text(), text(), text(), text(), text(), panel};
    auto& details = root().addRect().add<DetailedInfoPanel>(texts);

    const auto satellite = std::make_shared<model::Satellite>();
    // The first band lacks its number and the second its title; the missing part is left blank
    // around the colon, which gives "C-band: " and ": 8", joined by a comma.
    satellite->bands = {{.title = "C-band"}, {.transponders = "8"}};
    details.setSatellite(satellite);
    EXPECT_EQ(texts._descriptionText->text(), "Nothing");
    EXPECT_EQ(texts._launchDateText->text(), "N/A");
    EXPECT_EQ(texts._designLifeText->text(), "N/A");
    EXPECT_EQ(texts._transpondersText->text(), "C-band: , : 8");

    satellite->launch_date = "20191205T00";
    // It is the same object with a new field, so the panel has to read it afresh on every call and
    // not skip a satellite it already shows.
    details.setSatellite(satellite);
    EXPECT_EQ(texts._launchDateText->text(), "05 December 2019");
    // A launch text, where there is one, takes precedence over the formatted date.
    satellite->launch_date_text = "Late in 2019";
    details.setSatellite(satellite);
    EXPECT_EQ(texts._launchDateText->text(), "Late in 2019");
}

class Maps : public support::FleetTest {
protected:
    Maps() {
        // Keeps the viewer inactive while it is being wired up; open() activates it once the panel
        // has its services.
        viewer.setActive(false);
        rows.rect().setAnchoring(alongEdge(Edge::Top, 0));
        view.object().add<animations::Rotator>();
        auto& list = viewer.add<ui::utils::components::HeterogeneousListController>(
            {._elementTemplates = {&row},
             ._scrollContent = rows.rect(),
             ._scrollRect = viewer.add<ScrollView>({.content = rows.rect()})});
        panel = viewer.add<Footprint2DPanel>({view, noData, loading, {}, title, list});
        context.InjectDependencies(list);
        panel->setup(context.Resolve<services::analytics::AnalyticsService>(), slow);
    }

    static Footprint2DThumbnailListItem& row(SceneObject& parent) {
        SceneObject& object = parent.addRect();
        object.add<LayoutElement>(fixedSize(-1, 10));
        return object.add<Footprint2DThumbnailListItem>({object.add<RawImage>(), object.add<Text>()});
    }

    // The viewer has to be active first, as the half-second wait before the first request needs
    // running frames.
    void open(const std::string& satellite) {
        viewer.setActive(true);
        panel->setSatellite(fleet.satellite(satellite));
        panel->show();
    }

    // Finds the row by the footprint's name and calls its click handler directly, so the row need
    // not be in view or under a pointer.
    void tap(const std::string& footprint) const {
        rows.findDescendant(footprint)->get<PointerClickHandler>().onPointerClick({});
    }
    // Throws if the map was not asked for, so using it also checks the request; the same holds for
    // thumbnailOf().
    auto& mapOf(const std::string& name) const { return *slow->pictures.at(*fleet.footprint(name)->image->url); }
    auto& thumbnailOf(const std::string& name) const {
        return *slow->pictures.at(*fleet.footprint(name)->thumbnail->url);
    }
    // The rotator turns the picture shown while loading, so it tells whether the panel is still
    // waiting for a map.
    bool spins() const { return view.object().get<animations::Rotator>().enabled(); }

    std::shared_ptr<SlowContent> slow = std::make_shared<SlowContent>();
    TexturePtr noData = texture();
    TexturePtr loading = texture();
    // Declared before the objects below because they are its children and members are initialised
    // in this order.
    SceneObject& viewer = root().addRect();
    SceneObject& rows = viewer.addRect();
    RawImage& view = viewer.addRect().add<RawImage>();
    Text& title = viewer.addRect().add<Text>();
    Handle<Footprint2DPanel> panel;
};

TEST_F(Maps, NothingIsAskedForInTheFirstHalfSecondAndNothingIsKeptAfterwards) {
    open("KAV-3");
    runSeconds(0.4);
    EXPECT_EQ(view.texture(), loading);
    // Closed after 0.4 s, before the wait is over; the second that follows shows that the pending
    // request was cancelled and not merely delayed.
    viewer.setActive(false);
    runSeconds(1);
    EXPECT_THAT(slow->pictures, IsEmpty());

    open("KAV-3");
    runSeconds(0.6);
    const TexturePtr picture = texture();
    mapOf("wide").succeed(picture);
    thumbnailOf("wide").succeed(picture);
    // Held by the local variable, the large view and the thumbnail's row. After closing only the
    // local one may remain, so that hidden maps take up no memory.
    EXPECT_EQ(picture.use_count(), 3);
    EXPECT_FALSE(spins());
    viewer.setActive(false);
    EXPECT_EQ(picture.use_count(), 1);
    EXPECT_EQ(view.texture(), noData);

    open("KAV-7");
    runSeconds(0.6);
    EXPECT_EQ(view.texture(), noData);
    EXPECT_EQ(title.text(), "");
}

TEST_F(Maps, LateAnswersAreDroppedAndAFailureLeavesNoOtherMapUnderItsTitle) {
    open("KAV-10");
    runSeconds(0.6);
    // No time runs from here on, so the requests for KAV-3 must go out at once; the half-second
    // wait belongs to the opening.
    panel->setSatellite(fleet.satellite("KAV-3"));
    const TexturePtr late = texture();
    thumbnailOf("atlantic").succeed(late);
    mapOf("atlantic").succeed(late);
    // Neither the view nor a row took the answers meant for KAV-10, and the panel goes on waiting
    // for its own map.
    EXPECT_EQ(late.use_count(), 1);
    EXPECT_TRUE(spins());

    const TexturePtr wanted = texture();
    tap("lost");
    mapOf("lost").succeed(wanted);
    // `wide` was requested first, when the satellite changed, but answers after `lost` was tapped.
    // The last choice wins, not the last answer.
    mapOf("wide").succeed(late);
    EXPECT_EQ(view.texture(), wanted);

    tap("wide");
    mapOf("wide").fail("Gone");
    EXPECT_EQ(console.take("Task execution failed"), 1);
    // The title already names `wide`, so the earlier map of `lost` must give way to the picture
    // for no data.
    EXPECT_EQ(view.texture(), noData);
}

}  // namespace
}  // namespace kav::ui::screen::satellitePanel
