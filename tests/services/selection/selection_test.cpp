/*
 * Tests the selection of an orbital position, of one satellite at it, and of a list of footprints.
 * The fixture listens to the signals of all three and writes them to one list, so the order
 * between them can be checked too. Positions and satellites can be selected only after the queued
 * tasks have loaded the fleet; footprints need no such step.
 */
#include <gmock/gmock.h>

#include "core/format.h"
#include "services/selection/selection_service.h"
#include "support/fleet/fleet_test.h"

namespace kav::services::selectionService {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Selection : public support::FleetTest {
protected:
    Selection() {
        selection.selectedSatelliteChanged.add([this](const auto& previous, SelectedSatellite& now) {
            // Nothing selected is written as empty text, so "satellite KAV-10>" means that the
            // satellite was deselected.
            events.push_back(core::formatText("satellite {0}>{1}", previous, now.satellite()));
        });
        selection.selectedOrbitalPositionChanged.add([this](const auto& previous, SelectedOrbitalPosition& now) {
            events.push_back(core::formatText("position {0}>{1} {2}", previous, now.orbitalPosition(), now.index()));
        });
        footprints.selectedFootprintAdded.add([this](const auto& added) { events.push_back("+" + *added->name); });
        footprints.selectedFootprintRemoved.add([this](const auto& gone) { events.push_back("-" + *gone->name); });
    }

    std::vector<std::string> heard() { return std::exchange(events, {}); }

    // The two references below are taken from this one, so it has to be declared before them.
    SelectionService& selection = service<SelectionService>();
    SelectedOrbitalPosition& position = selection.selectedOrbitalPosition();
    SelectedFootprints& footprints = selection.selectedFootprints();
    std::vector<std::string> events;
};

TEST_F(Selection, ASatelliteIsSelectedTogetherWithItsPosition) {
    finishQueuedTasks();
    EXPECT_EQ(selection.orbitalPositionCount(), 3);

    selection.selectSatellite(fleet.satellite("KAV-10"));
    EXPECT_THAT(heard(), ElementsAre("position >30°W 0", "satellite >KAV-10"));
    selection.selectSatellite(fleet.satellite("KAV-2"));
    // When the position changes, the old satellite is dropped first and the new one set last, so
    // no listener sees a satellite at a position that is not its own. KAV-3 shares 13°E with
    // KAV-2, and moving between them announces the satellite alone.
    EXPECT_THAT(heard(), ElementsAre("satellite KAV-10>", "position 30°W>13°E 1", "satellite >KAV-2"));
    selection.selectSatellite(fleet.satellite("KAV-3"));
    EXPECT_THAT(heard(), ElementsAre("satellite KAV-2>KAV-3"));

    // None of these four changes anything: the satellite already selected, the position already
    // selected, a satellite that belongs to no position, and no satellite at all.
    selection.selectSatellite(fleet.satellite("KAV-3"));
    selection.selectOrbitalPosition(fleet.positionOf("KAV-3"));
    selection.selectSatellite(std::make_shared<model::Satellite>());
    selection.selectSatellite(nullptr);
    EXPECT_THAT(heard(), IsEmpty());

    // Unlike a null satellite, a null position does clear the selection: the satellite goes first,
    // then the position, whose index becomes -1.
    selection.selectOrbitalPosition(nullptr);
    EXPECT_THAT(heard(), ElementsAre("satellite KAV-3>", "position 13°E> -1"));
}

TEST_F(Selection, SteppingWrapsRoundAndAStrangerClearsTheSatellite) {
    finishQueuedTasks();
    selection.selectOrbitalPosition(fleet.positionOf("KAV-2"));
    heard();

    // The position holds KAV-2 and KAV-3. With nothing selected, stepping back starts at the last
    // and stepping forward at the first. KAV-7 stands elsewhere, so selecting it here leaves no
    // satellite selected.
    position.selectPreviousSatellite();
    position.selectNextSatellite();
    position.selectPreviousSatellite();
    position.selectPreviousSatellite();
    position.selectSatellite(fleet.satellite("KAV-7"));
    position.selectNextSatellite();
    EXPECT_THAT(heard(), ElementsAre("satellite >KAV-3", "satellite KAV-3>KAV-2", "satellite KAV-2>KAV-3",
                                     "satellite KAV-3>KAV-2", "satellite KAV-2>", "satellite >KAV-2"));
}

TEST_F(Selection, NothingBreaksBeforeTheFleetIsLoaded) {
    // The queued tasks have not run yet, so there are no positions to search and each call has to
    // do nothing.
    selection.selectSatellite(fleet.satellite("KAV-2"));
    position.selectNextSatellite();
    position.selectPreviousSatellite();
    EXPECT_EQ(selection.orbitalPositionCount() + position.satelliteCount(), 0);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Selection, FootprintsMayRepeatAndAreDeselectedLastFirst) {
    for (const char* name : {"alps", "wide", "alps"}) footprints.addSelectedFootprint(fleet.footprint(name));
    footprints.removeSelectedFootprint(fleet.footprint("europe"));
    footprints.removeSelectedFootprint(fleet.footprint("alps"));
    // Removing one footprint takes its earliest entry: alps, wide, alps becomes wide, alps.
    // Removing europe, which was not selected, is silent.
    EXPECT_THAT(footprints.selectedFootprints(), ElementsAre(fleet.footprint("wide"), fleet.footprint("alps")));
    EXPECT_THAT(heard(), ElementsAre("+alps", "+wide", "+alps", "-alps"));

    // The argument is an entry of the very list that is emptied.
    footprints.setSingleFootprintSelection(footprints.selectedFootprints().front());
    EXPECT_THAT(heard(), ElementsAre("-alps", "-wide", "+wide"));
    EXPECT_TRUE(footprints.isSelected(fleet.footprint("wide")));
}

TEST_F(Selection, AListenerMayDeselectWhileAllAreBeingDeselected) {
    for (const char* name : {"alps", "wide", "europe"}) footprints.addSelectedFootprint(fleet.footprint(name));
    heard();
    // Each removal starts another round of deselecting from inside the first. An entry must
    // therefore leave the list before it is announced, or it would be announced again. The
    // fixture's listener was added earlier and so notes each name before the nested call goes on.
    footprints.selectedFootprintRemoved.add([&] { footprints.deselectAllFootprints(); });
    footprints.deselectAllFootprints();
    EXPECT_THAT(heard(), ElementsAre("-europe", "-wide", "-alps"));
}

TEST_F(Selection, AFootprintThatCouldNotBeLoadedIsTakenOutBeforeThatIsSaid) {
    footprints.selectedFootprintFailed.add([this](const auto& failed) {
        // The mark for the failure must already be set when listeners hear of it, which the word
        // "kept" proves.
        events.push_back("!" + *failed->name + (footprints.hasFailed(failed) ? " kept" : ""));
    });
    footprints.addSelectedFootprint(fleet.footprint("alps"));
    // This footprint is not selected, so the call neither announces nor remembers a failure.
    footprints.failSelectedFootprint(fleet.footprint("wide"));
    footprints.failSelectedFootprint(fleet.footprint("alps"));
    EXPECT_THAT(heard(), ElementsAre("+alps", "-alps", "!alps kept"));
    EXPECT_EQ(footprints.count(), 0);
    EXPECT_FALSE(footprints.hasFailed(fleet.footprint("wide"))) << "never selected";

    // Clearing the selection does not clear the mark; only selecting the footprint again does.
    footprints.deselectAllFootprints();
    EXPECT_TRUE(footprints.hasFailed(fleet.footprint("alps")));
    footprints.addSelectedFootprint(fleet.footprint("alps"));
    EXPECT_FALSE(footprints.hasFailed(fleet.footprint("alps"))) << "tried again";
}

}  // namespace
}  // namespace kav::services::selectionService
