/*
 * Puts the application through the failures of server, disk, stored files and process, and checks
 * that the globe still works and that the data folder holds nothing broken. A usual test causes
 * the trouble, walks through a satellite's footprint, map and logos to touch each kind of stored
 * file, then ends the application and compares or parses what is on disk. Mishap supplies these
 * steps and examines the console messages when a test ends. BadServer repeats one journey for each
 * kind of fault, FullDisk limits file sizes for a scope, and Kill runs the real program as a
 * process of its own.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "core/files.h"
#include "core/text.h"
#include "engine/image/codec.h"
#include "engine/json/value.h"
#include "engine/net/network.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "journeys/journey.h"
#include "view/globe/camera/camera_position_controller.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;
using sample::Fault;

using Files = std::map<std::string, std::string>;

// Must agree with the sample data: the wait for the logos ends only at exactly this number.
constexpr size_t LOGOS_OF_KAV_7 = 13;

/// What goes wrong on an exhibition stand. It may cause warnings and reports of malformed documents, nothing worse.
class Mishap : public Journey {
protected:
    // The application goes first, so that whatever it reports while closing is still among the
    // messages taken here. Messages a test has taken itself are no longer among them.
    ~Mishap() override {
        app.reset();
        server.setFaultHook({});
        for (const auto& message : console.takeAll())
            EXPECT_TRUE(message.severity <= engine::console::Severity::Warning ||
                        message.text.starts_with("core.FormatError"))
                << message.text;
    }

    void tickAFootprint() const {
        app->tapObject("KAV-7");
        app->tapText("Europe Ku-band");
    }

    void showAFootprint() const {
        tickAFootprint();
        app->waitText("EUROPE");
    }

    void openTheMaps() const {
        app->tapObject("more information button");
        app->waitObject("large view");
    }

    // Until the map has come, the view shows a texture whose name starts with "map-". Any other
    // name means that it was replaced.
    void waitForTheMap() const {
        const auto& view = app->findObject("large view")->get<engine::RawImage>();
        app->waitUntil("the map", [&] { return !view.texture()->name().starts_with("map-"); });
    }

    void waitForTheLogos() const {
        app->tapText("GENERAL INFORMATION");
        app->waitObject("logos");
        app->waitUntil("the logos", [&] { return app->findObject("logos")->childCount() == LOGOS_OF_KAV_7; });
    }

    /// It takes a file of every kind that is stored.
    void seeAllOfASatellite() const {
        showAFootprint();
        openTheMaps();
        waitForTheMap();
        waitForTheLogos();
    }

    /// Ends the application, and gives the content of each of its files but the logs.
    Files stored() {
        app.reset();
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder())) {
            const std::string name = entry.path().lexically_relative(dataFolder());
            if (entry.is_regular_file() && !name.starts_with("logs/")) files[name] = core::readFile(entry.path());
        }
        return files;
    }

    void expectOnlyWholeFiles() {
        for (const auto& file : stored()) {
            const std::string& name = file.first;
            // A draft is a file still being written, and a killed program may leave one half done.
            if (core::contains(name, ".draft-")) continue;
            if (name.ends_with(".json")) {
                EXPECT_NO_THROW(engine::json::parse(file.second, [](auto) {})) << name;
            } else if (core::contains(name, "image")) {
                EXPECT_NO_THROW(engine::decodeImage(file.second)) << name;
            }
        }
    }

    // Looks both ways: each earlier file must have the same content, and no other may have come. A
    // file that has vanished is reported as changed, since looking it up yields an empty content.
    // With an empty `before`, any stored file is a failure.
    void expectStillStored(const Files& before) {
        Files now = stored();
        for (const auto& [name, content] : before) EXPECT_TRUE(now[name] == content) << name << " has changed";
        for (const auto& [name, content] : now) EXPECT_TRUE(before.contains(name)) << name << " is new";
    }
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct NamedFault {
    const char* name;
    Fault fault;
};

class BadServer : public Mishap, public testing::WithParamInterface<NamedFault> {
protected:
    static constexpr std::string_view ADDRESSES[] = {
        "/api/satellites", "/channels", "/contours/", "/assets/maps/", "/logos/", "/geocode/", "/visible-satellites"};

    // The hook writes to _spoiled, which is gone before the destructor of the base class runs.
    // Taking the hook away there would be too late.
    ~BadServer() override { server.setFaultHook({}); }

    // The network whose settings are changed belongs to the started application, so the fault can
    // only be set between start() and ready(). No request path contains "nothing", so none is
    // spared.
    void launchWithTheFault() {
        start();
        spoilAllBut("nothing");
        app->ready();
    }

    /// Also frees the server's threads of the requests that have stalled so far.
    void spoilAllBut(std::string_view spared) {
        const Fault fault = GetParam().fault;
        // These two faults show only as a time limit that runs out. 0.3 seconds keeps the many
        // waits short.
        if (fault == Fault::stall || fault == Fault::trickle) engine::Network::current().settings.stallSeconds = 0.3;
        server.setFaultHook([=, this](const std::string& path) {
            if (core::contains(path, spared)) return Fault::none;
            // Notes which kinds of request have met the fault, so that the test can tell a failure
            // from a request never made.
            for (size_t i = 0; i < std::size(ADDRESSES); ++i)
                if (core::contains(path, ADDRESSES[i])) _spoiled[i] = true;
            return fault;
        });
    }

    void heal() {
        engine::Network::current().settings = {};
        server.setFaultHook({});
    }

    // The address must be one of ADDRESSES, because its place there is the index of its flag:
    // "/contours/" is found at 2 and reads _spoiled[2].
    bool hasFailedAt(std::string_view address) const {
        return _spoiled[std::find(std::begin(ADDRESSES), std::end(ADDRESSES), address) - ADDRESSES];
    }

    void waitForAFailureAt(std::string_view address) const {
        app->waitUntil(address, [&] { return hasFailedAt(address); });
    }

    // Clears the field at the end, so it can be called again and again.
    void searchInVain() const {
        app->type("Paris");
        app->waitText("could not be completed");
        app->tapObject("clear button");
    }

private:
    // Written by the server's threads while the test reads them.
    std::atomic<bool> _spoiled[std::size(ADDRESSES)] = {};
};

TEST_P(BadServer, LeavesAWorkingGlobeSaysWhatIsMissingAndSpoilsNothingStored) {
    launchWithTheFault();
    tickAFootprint();
    waitForAFailureAt("/contours/");
    spoilAllBut("nothing");
    app->tapObject("more information button");
    app->waitText("No map available");
    app->tapText("GENERAL INFORMATION");
    // The hook is set anew at each look, which frees the threads held by stalled requests and lets
    // the next ones reach the server.
    app->waitUntil("the packaged channels' logos", [&] {
        spoilAllBut("nothing");
        return hasFailedAt("/logos/");
    });
    app->key(engine::Key::Escape);

    app->tapObject("SEARCH button");
    app->waitObject("caret");
    searchInVain();
    // On a busy machine the healthy geocoder too may miss the short time limit.
    for (int tries = 0; tries < 20 && !hasFailedAt("/visible-satellites"); ++tries) {
        spoilAllBut("/geocode/");
        searchInVain();
    }
    // Shows that each kind of request did meet the fault; otherwise the journey would have proved
    // less than it seems.
    for (const std::string_view address : ADDRESSES) waitForAFailureAt(address);
    expectOnlyWholeFiles();

    // Starts under the fault and is healed while running: the same session must recover without
    // another launch.
    launchWithTheFault();
    heal();
    seeAllOfASatellite();
    const Files before = stored();

    // Now everything needed is stored. The faulty server may neither keep it from being shown nor
    // change a file.
    launchWithTheFault();
    seeAllOfASatellite();
    expectStillStored(before);
}

const NamedFault FAULTS[] = {
    {"Refuses", Fault::refuse}, {"Stalls", Fault::stall},           {"Trickles", Fault::trickle},
    {"CutsOff", Fault::cutOff}, {"Answers500", Fault::serverError}, {"SendsALoginPage", Fault::loginPage},
};
INSTANTIATE_TEST_SUITE_P(Mishap, BadServer, testing::ValuesIn(FAULTS), [](const auto& row) { return row.param.name; });

TEST_F(Mishap, PicturesThatStallDoNotKeepAFootprintOffTheGlobe) {
    server.setFaultHook(
        [](const std::string& path) { return core::contains(path, "/maps/") ? Fault::stall : Fault::none; });
    launch();
    showAFootprint();
    // Unticks the footprint, so that ticking it again has to bring it back while the pictures
    // still hang.
    app->tapText("Europe Ku-band");
    openTheMaps();
    app->wait(2);
    app->tapObject("close button");
    app->wait(1);
    ASSERT_FALSE(app->shows("EUROPE"));
    app->tapText("Europe Ku-band");
    app->waitText("EUROPE");
}

TEST_F(Mishap, AFootprintSlowToComeHoldsUpNoneTickedAfterItNorTakesTheCameraFromThem) {
    const auto longitude = [this] {
        return component<kav::view::orbitalPage::camera::CameraPositionController>().longitude();
    };
    server.setFaultHook(
        [](const std::string& path) { return core::contains(path, "gulf") ? Fault::stall : Fault::none; });
    launch();
    app->tapObject("KAV-7");
    app->tapText("Gulf Ka-band");
    app->tapText("Africa C-band");
    app->waitText("AFRICA");
    app->wait(3);
    // The camera has settled on Africa, the last one ticked. When Gulf arrives late, it may appear
    // but not move the camera.
    const float onAfrica = longitude();

    server.setFaultHook({});
    app->waitText("GULF");
    app->wait(3);
    EXPECT_NEAR(longitude(), onAfrica, 1);
}

/// While it lives, no file of this process can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t largestFile) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, since without it the process could
        // not raise the limit again.
        const rlimit limit{largestFile, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal gets its former handler back, so no write can meet
    // both.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the application can handle. As a member's initializer it runs before the constructor's body
    // sets the limit.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

TEST_F(Mishap, OnAFullDiskTheGlobeWorksAndNothingStoredIsLost) {
    {
        // With a limit of 0 no file can take a single byte. The block ends the limit before the
        // healthy launch below.
        const FullDisk full(0);
        launch();
        seeAllOfASatellite();
        expectStillStored({});
    }
    EXPECT_EQ(console.take("The log is not kept"), 1);

    launch();
    seeAllOfASatellite();
    const Files before = stored();

    // Ten bytes allow a file to be begun but hardly finished, the case in which a careless
    // replacement would destroy the stored one.
    const FullDisk nearlyFull(10);
    launch();
    seeAllOfASatellite();
    expectStillStored(before);
}

TEST_F(Mishap, WithFoldersThatCannotBeWrittenTheGlobeWorks) {
    // A file where the data folder should be, and a folder where the analytics log should be:
    // neither can be opened as what it is meant to be.
    core::writeFile(dataFolder(), "a file in the folder's place");
    fs::create_directory(folder / "analytics.log");
    launch();
    seeAllOfASatellite();
    EXPECT_EQ(console.take("The data folder cannot be prepared"), 1);
}

TEST_F(Mishap, DamagedFilesAreDoneWithoutAndFetchedAgain) {
    // Each takes the whole content and returns the damaged one. "Cut short" keeps the first half,
    // "zeroed" keeps the length, and the last is well-formed JSON of the wrong content, which
    // parsing alone does not reveal.
    const std::pair<const char*, std::string (*)(std::string)> damages[] = {
        {"emptied", [](std::string) { return std::string(); }},
        {"cut short", [](std::string whole) { return whole.erase(whole.size() / 2); }},
        {"zeroed", [](std::string whole) { return whole.assign(whole.size(), '\0'); }},
        {"of another kind", [](std::string) { return std::string(R"({"features": [], "type": 1})"); }},
    };
    launch();
    seeAllOfASatellite();
    const Files whole = stored();

    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Written from the intact copy in each round, so damages do not add up. The application is
        // closed at this point.
        for (const auto& [file, content] : whole) core::writeFile(dataFolder() + "/" + file, damage(content));
        server.stop();
        launch();
        tickAFootprint();
        openTheMaps();
        // Without a server the damaged map can only be done without. After the restart below it
        // has to be fetched again.
        app->waitText("No map available");

        server.start();
        launch();
        seeAllOfASatellite();
        app.reset();
    }
    // The last repair must have reached the disk, since this launch has nothing else to draw on.
    server.stop();
    launch();
    seeAllOfASatellite();
}

class Kill : public Mishap {
protected:
    /// Of the real program on an empty data folder, as soon as that holds so many entries. A file that is being
    /// written counts, so that most kills fall in the middle of one.
    void killAFirstLaunchAt(long entries) const {
        fs::remove_all(dataFolder());
        fs::create_directories(dataFolder());
        const pid_t program = spawn();
        int status = 0;
        while (entryCount() < entries) {
            // Zero means that the program is still running. If it had ended, the number of entries
            // might never be reached and the loop would not stop.
            ASSERT_EQ(waitpid(program, &status, WNOHANG), 0) << "it has ended by itself";
            usleep(50);
        }
        // This signal cannot be caught, so the program gets no chance to tidy up. Waiting
        // afterwards makes sure it is gone before its files are read.
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
    }

private:
    pid_t spawn() const {
        // A long wait keeps the program alive until it is killed.
        core::writeFile(folder / "script", "wait 100000\n");
        std::error_code isThereAlready;
        // The program keeps its data in this folder below XDG_DATA_HOME, and the link leads it to
        // the folder the test watches. From the second round on the link exists, and that error is
        // meant to be passed over.
        fs::create_directory_symlink(dataFolder(), folder / "kav-satellites", isThereAlready);
        std::string shell = "sh";
        std::string option = "-c";
        // The shell takes the arguments after the command as $0 and $1, the working folder and the
        // program. With exec the program replaces the shell and keeps its process number, so the
        // kill hits the program itself.
        std::string command =
            R"(cd "$0" && XDG_DATA_HOME=$PWD exec "$1" --screen 320x200 --resources resources script 2>stderr)";
        std::string workingFolder = folder.path();
        std::string program = KAV_DRIVE;
        char* const arguments[] = {shell.data(),         option.data(),  command.data(),
                                   workingFolder.data(), program.data(), nullptr};
        pid_t started = 0;
        if (posix_spawnp(&started, "sh", nullptr, nullptr, arguments, environ) != 0) throw core::IoError("No shell");
        return started;
    }

    // Counts folders as well as files, at any depth.
    long entryCount() const {
        return std::distance(fs::recursive_directory_iterator(dataFolder()), fs::recursive_directory_iterator());
    }
};

/// `--gtest_shuffle --gtest_repeat=N` tries other moments.
TEST_F(Kill, AtAnyMomentOfTheFirstLaunchLeavesWholeFilesAndAGlobeThatWorksOffline) {
    // A fixed seed gives the same moments in each ordinary run; shuffling brings its own.
    std::mt19937 random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    // One moment from each range, closer together at the beginning, so early and late kills are
    // both tried.
    for (const auto& [earliest, latest] : {std::pair(1, 4), {5, 8}, {9, 16}, {17, 40}}) {
        const int moment = std::uniform_int_distribution(earliest, latest)(random);
        SCOPED_TRACE("killed at entry " + std::to_string(moment));
        server.start();
        // A fatal failure inside the helper ends only the helper; this ends the test with it.
        ASSERT_NO_FATAL_FAILURE(killAFirstLaunchAt(moment));
        expectOnlyWholeFiles();
        server.stop();
        // Without a server the globe has only the packaged data and whatever the killed launch
        // left behind.
        launch();
        app->tapObject("KAV-7");
        app->waitText("Europe Ku-band");
        app.reset();
    }
    server.start();
    launch();
    seeAllOfASatellite();
}

}  // namespace
}  // namespace journeys
