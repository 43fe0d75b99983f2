/*
 * Starts a driver on a small scene, feeds it scripts or direct calls, and checks what was tapped,
 * typed, printed or drawn. A test calls start() before it touches the scene. Buttons note their
 * names in `tapped`, whose order shows what a step really hit. Canvas positions count upwards from
 * the centre, script points downwards from the top left: (-100, 100) on the canvas is (100, 50) in
 * a script.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <atomic>
#include <sstream>

#include "core/files.h"
#include "drive/script.h"
#include "engine/image/codec.h"
#include "engine/net/network.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/rect_transform.h"
#include "engine/touch/colliders.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "engine/touch/touch_layers.h"
#include "engine/touch/touch_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/console_watcher.h"
#include "support/http_server.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr Color RED = Color::hex(0xFF0000);
constexpr Color BLUE = Color::hex(0x0000FF);

class DriverTest : public ::testing::Test {
protected:
    /// An empty canvas before a blue camera, 400 by 300.
    void start(Drawing drawing = Drawing::OnRequest, double patience = 20) {
        const auto scene = [this](SceneObject& root) {
            SceneObject& camera = root.addChild("camera");
            camera.add<Camera>({._background = BLUE});
            touchManager().addLayer(camera.add<CameraTouchLayer>());
            canvas = root.addRect("canvas");
            canvas->add<Canvas>();
        };
        driver.emplace(scene, DriverSettings{.options = {.size = {400, 300}},
                                             .dataFolder = folder / "data",
                                             .drawing = drawing,
                                             .patience = patience});
    }

    static SceneObject& box(SceneObject& parent, const std::string& name, Vector2 position) {
        SceneObject& object = parent.addRect(name);
        object.rect().setAnchoring({.anchoredPosition = position, .sizeDelta = {80, 30}});
        object.add<Image>({.color = RED});
        return object;
    }

    SceneObject& button(SceneObject& parent, const std::string& name, Vector2 position, const std::string& label = "") {
        SceneObject& object = box(parent, name, position);
        object.add<Button>().clicked.add([this, name] { tapped.push_back(name); });
        if (!label.empty()) object.add<Text>({.text = label});
        return object;
    }

    std::string run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        runScript(*driver, input, output);
        return output.str();
    }

    support::ConsoleWatcher console;
    support::TemporaryFolder folder;
    std::vector<std::string> tapped;
    Handle<SceneObject> canvas;
    // Declared last and so destroyed first, while the folder with its data and the list its
    // buttons write to still exist.
    std::optional<Driver> driver;
};

// Four objects show "Oslo". The first has it within a longer text, the second lies under a box and
// the heading is no button, so the exact one wins. "East" then has to match a part of a text.
TEST_F(DriverTest, TapsTheTextThatAPersonWouldMean) {
    start();
    button(*canvas, "longer", {-100, 100}, "Oslo East");
    button(*canvas, "covered", {-100, 50}, "Oslo");
    box(*canvas, "cover", {-100, 50});
    box(*canvas, "heading", {-100, 0}).add<Text>({.text = "Oslo"});
    button(*canvas, "exact", {-100, -50}, "Oslo");
    run("tap-text Oslo\ntap-text East");
    EXPECT_THAT(tapped, ElementsAre("exact", "longer"));
}

TEST_F(DriverTest, WaitsForTheSplashScreenAndForItsTargetToRest) {
    start();
    SceneObject& splash = canvas->addRect("splash screen");
    sequence(splash).appendInterval(0.5f).onComplete([&] { splash.setActive(false); });
    // The row starts off the screen and moves for 1.5 s, a second longer than the splash screen
    // stays.
    tweenLocalX(button(*canvas, "row(Clone)", {-400, 100}).transform(), 100, 1.5f);

    driver->ready();
    EXPECT_FALSE(splash.activeSelf());
    EXPECT_EQ(driver->positionOfObject("row"), Vector2(300, 50));
    // 250 is where the button would be if y counted from below, so the first tap must hit nothing;
    // the other two make the two entries.
    run("tap 300 250\ntap 300 50\ntap-object row");
    EXPECT_THAT(tapped, ElementsAre("row(Clone)", "row(Clone)"));
}

TEST_F(DriverTest, TapsWhatACameraShows) {
    start();
    SceneObject& sign = driver->engine().root().addChild("sign");
    sign.transform().setLocalPosition({1, 0.5f, 5});
    sign.addChild("label").add<TextMesh>(
        {._text = "Lima", ._characterSize = 0.2f, ._anchor = TextAnchor::MiddleCenter});
    // The label has no collider of its own, so a tap on its text must land on the sign's.
    sign.add<BoxCollider>();
    sign.add<TapGesture>().tapped.add([this] { tapped.emplace_back("sign"); });
    run("tap-object sign\ntap-text Lima");
    EXPECT_THAT(tapped, ElementsAre("sign", "sign"));
}

TEST_F(DriverTest, TypesOnTheScreenWhileThereIsAKeyboard) {
    start();
    std::string typed;
    input().uiStage.add([&] { typed += input().typedText(); });
    run("type é a\nkey Enter");

    SceneObject& keyboard = canvas->addRect("virtual keyboard");
    float y = 120;
    for (const char* name : {"a", "keys.ShiftVKey", " ", "7", "Enter"}) button(keyboard, name, {0, y -= 40});
    run("type aA 7\nkey Enter");

    EXPECT_EQ(typed, "é a\n");
    // The capital A takes two taps, shift and then "a", and nothing tapped here is added to the
    // typed text.
    EXPECT_THAT(tapped, ElementsAre("a", "keys.ShiftVKey", "a", " ", "7", "Enter"));
    EXPECT_THAT([&] { run("type ?"); }, ThrowsMessage<DriverError>(HasSubstr("has no key \"?\"")));
}

TEST_F(DriverTest, AScriptsWaitDoesNotOutrunAServer) {
    support::HttpServer server;
    std::atomic<bool> answered = false;
    start();
    Network::current().send({.url = server.serve("/", {"here"})}, {}, [&](const Response&) { answered = true; });
    run("wait 10");
    EXPECT_TRUE(answered);
    // The server stops at once only after the engine has shut down, and as a local it would be
    // destroyed before the fixture's driver.
    driver.reset();
}

TEST_F(DriverTest, DrawsOnlyWhenAskedIfToldSo) {
    start();
    SceneObject& mark = box(*canvas, "mark", {-100, 100});
    EXPECT_EQ(driver->pixel(100, 50), RED);
    tweenLocalY(mark.transform(), -100, 0.5f);
    driver->wait(1);
    // The tween has run its 0.5 s within this wait, yet no frame counts as drawn; the pixels asked
    // for next must still show the mark's new place.
    EXPECT_EQ(driver->stats().drawn, 0);
    EXPECT_EQ(driver->pixel(100, 50), BLUE);
    EXPECT_EQ(driver->pixel(100, 250), RED);
}

TEST_F(DriverTest, ScriptsPrintAndTakePictures) {
    start(Drawing::EveryChange);
    button(*canvas, "ok", {0, 0}, "One\nTwo").rect().setSizeDelta({80, 80});
    canvas->addRect("hidden").setActive(false);
    // The comment, the \r and the empty line are passed over, wait-text prints nothing, a line
    // break in a text comes out as a blank, and the inactive object is not listed.
    EXPECT_EQ(run("# a comment\r\n\nwait-text Two\ntexts\nobjects\n"), "One Two\ncamera\ncanvas\ncanvas/ok\n");

    run("resize 200x100\nscreenshot " + folder / "shot.png" + "\nstats");
    EXPECT_EQ(decodeImage(core::readFile(folder / "shot.png")).width(), 200);

    tweenLocalX(canvas->child(0).transform(), 50, 0.25f);
    // Half a second is 30 frames, and the tween changes the picture in 15 of them. The median
    // varies from run to run, so the match stops before it.
    EXPECT_THAT(run("wait 0.5\nstats"), testing::StartsWith(R"({"frames": 30, "drawn": 15, "median_ms": )"));
}

TEST_F(DriverTest, ScriptsPrintWhereThingsAreEvenOffTheScreen) {
    start();
    box(*canvas, "ok", {0, 0}).add<Text>({.text = "One"});
    SceneObject& group = canvas->addChild("group");
    box(group, "low", {-100, -200});
    box(group, "right", {300, 0});
    // Left, top, width and height. The group spans its boxes: x from 60 to 540 and y from 135 to
    // 365, partly off the 400 by 300 screen. No object is named "On", so the text is measured.
    EXPECT_EQ(run("rect ok\nrect group\nrect On"),
              "rect ok: 160 135 80 30\nrect group: 60 135 480 230\nrect On: 160 142 27 17\n");
    EXPECT_THAT([&] { run("rect nothing"); }, ThrowsMessage<DriverError>(HasSubstr("Nothing is named")));
}

TEST_F(DriverTest, AStepThatCannotBeDoneEndsTheScriptAndNamesItsLine) {
    start(Drawing::OnRequest, 0.2);
    for (const std::string step : {"jump", "tap 1", "tap a b", "wait 1e30", "key F1", "resize 0x0", "tap-text"})
        EXPECT_THAT([&] { run("ready\n" + step); }, ThrowsMessage<DriverError>(HasSubstr("Line 2, \"" + step)));

    EXPECT_THAT([&] { run("tap-object nothing"); }, ThrowsMessage<DriverError>(HasSubstr("in vain")));
    EXPECT_LT(gameTime(), 3) << "Game time ran away while waiting";
}

}  // namespace
}  // namespace engine
