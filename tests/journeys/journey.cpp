/*
 * Sets up a private copy of the application's surroundings for each test and runs the application
 * in it. The constructor fills the resource folder, start() builds a driver over that folder, and
 * launch() also waits until the application is ready. The other helpers read state back from the
 * running scene, the analytics output and the screen rectangles, so apart from writeResource()
 * they need a started application.
 */
#include "journeys/journey.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/main_component.h"
#include "core/files.h"
#include "core/text.h"
#include "drive/targets.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "recipes/scene.h"

namespace journeys {

namespace {

std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream text(core::readFile(file));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// Gives SDK events the shape of log lines. An event "a" with x=1 and y=2 becomes "a : x=1, y=2",
// and one without parameters stays "a : ".
std::vector<std::string> linesOf(const engine::AnalyticsSdk& sdk) {
    std::vector<std::string> lines;
    for (const auto& event : sdk.events()) {
        std::string& line = lines.emplace_back(event.name + " : ");
        if (!event.parameters) continue;
        for (const auto& [key, value] : *event.parameters)
            line += (line.ends_with(" : ") ? "" : ", ") + key + "=" + value;
    }
    return lines;
}

}  // namespace

engine::Rect globeOnScreen() {
    const engine::Camera& camera = engine::Camera::main();
    const engine::Vector3 eye = camera.transform().position();
    // Measured from the origin, where the globe's centre is taken to be. The eye must be farther
    // out than 1, or the root below has no real value. At distance 2 the rim's centre lies 0.5
    // from the origin and its radius is about 0.87.
    const float distance = glm::length(eye);
    // The rim is the circle where the lines of sight touch the sphere of radius 1.
    const engine::Vector3 centre = eye / (distance * distance);
    const float radius = std::sqrt(1 - 1 / (distance * distance));
    const auto at = [&](const engine::Vector3& direction) {
        return engine::Vector2(camera.worldToScreenPoint(centre + direction * radius));
    };
    const engine::Vector3 right = camera.transform().right();
    const engine::Vector3 up = camera.transform().up();
    return engine::Rect::between({at(-right).x, at(-up).y}, {at(right).x, at(up).y});
}

Journey::Journey() {
    // Written before the logging configuration, which therefore has the last word on its own file
    // name.
    server.writeResources(folder / "resources");
    // The packaged configuration keeps warnings from the console, which is where they fail a test.
    const std::string logging = core::readFile(engine::packagedResourceFolder() + "/logging.xml");
    writeResource("logging.xml", core::replaceAll(logging, R"(minLevel="ERROR")", R"(minLevel="INFO")"));
    // The disk cache is always asked first, and warns of each file that it lacks.
    console.allow("file://" + dataFolder());
}

Journey::~Journey() = default;

void Journey::launch(const Device& device) {
    start(device);
    app->ready();
}

void Journey::start(const Device& device, std::vector<std::string> arguments) {
    // The old driver has to go first. Assigning the new one directly would construct it while the
    // old application was still alive.
    app.reset();
    const engine::PlayerOptions options{
        .platform = device.platform,
        .size = device.size,
        .dpi = device.dpi,
        .resourceFolders = {folder / "resources"},
        .arguments = std::move(arguments),
    };
    // Captures this, which holds because app is the last member declared and so is destroyed
    // before folder.
    const auto adjust = [this](engine::Platform& platform) { platform.workingFolder = folder.path(); };
    app = std::make_unique<engine::Driver>(
        kav::recipes::buildScene,
        engine::DriverSettings{.options = options, .dataFolder = dataFolder(), .adjustPlatform = adjust});
}

void Journey::writeResource(const std::string& name, std::string_view content) const {
    core::writeFile(folder / ("resources/" + name), content);
}

std::vector<std::string> Journey::analyticsEvents() const {
    const engine::Platform& platform = engine::platform();
    // Mobile and web platforms are read from the SDK object in memory, the others from the log in
    // the working folder that start() sets.
    const bool usesSdk = platform.isMobile() || platform.id == PlatformId::WebPlayer;
    auto lines = usesSdk ? linesOf(*platform.analyticsSdk) : linesOf(folder / "analytics.log");
    // Dropped so that failed requests do not shift the counts and indexes that tests take from
    // this list.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("http_request_error"); });
    return lines;
}

tarvo::TarvoContext& Journey::context() const {
    return core::required(component<kav::view::Main>().context, "The root container");
}

int Journey::searchResultsAboveTheKeyboard() const {
    const auto placeOf = [&](const std::string& name) {
        return engine::screenRectOf(core::required(app->findObject(name), name.c_str()).rect());
    };
    const float keyboardTop = placeOf("virtual keyboard").max().y;
    const engine::Rect list = placeOf("search results");
    // The place chooser counts as one result when its lower edge is at or above the top of the
    // keyboard; y grows upwards.
    int shown = app->findObject("found places") && placeOf("found places").y >= keyboardTop ? 1 : 0;
    for (const engine::SceneObject* row : engine::objectsBeneath(*app->findObject("search results"))) {
        const engine::Rect place = engine::screenRectOf(row->rect());
        // A row counts when it lies whole between the list's top and the higher of keyboard top
        // and list bottom, give or take a pixel. With the keyboard up to 400 and a list from 350
        // to 700, a row from 399.5 to 440 counts and one from 390 to 430 does not.
        if (row->name().find(" row") != std::string::npos && !row->name().starts_with("over") &&
            place.y >= std::max(keyboardTop, list.y) - 1 && place.max().y <= list.max().y + 1)
            ++shown;
    }
    return shown;
}

void Journey::expectToSearchAboveTheKeyboard() const {
    app->tapObject("search field");
    app->type("par");
    app->waitText("Fenland");
    app->wait(1);
    EXPECT_GE(searchResultsAboveTheKeyboard(), 3);
    // The quit button must be found too, so callers have to switch it on in the settings before
    // the launch.
    expectTouchesAboveTheKeyboard({"SEARCH button", "LINK button", "FILTERS button", "ABOUT_US button", "quit button"});
}

void Journey::expectTouchesAboveTheKeyboard(const std::vector<std::string>& buttons) const {
    const float keyboardTop =
        engine::screenRectOf(core::required(app->findObject("virtual keyboard"), "The keyboard").rect()).max().y;
    for (const std::string& button : buttons) {
        const auto target = engine::objectTarget(app->engine().root(), button);
        ASSERT_TRUE(target) << button;
        // A button wholly behind the keyboard is skipped, while one that sticks out even partly
        // has to respond.
        if (target->area.max().y > keyboardTop) {
            EXPECT_EQ(target->reach, engine::Target::Reach::Responsive) << button;
        }
    }
}

}  // namespace journeys
