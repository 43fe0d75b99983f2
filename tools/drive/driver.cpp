/*
 * Builds an engine around a scene and acts as its user. runFrame moves a manual clock by a
 * sixtieth of a second; the waiting methods repeat it until a condition holds, and restingPosition
 * waits in this way for a target to stop moving. Taps, drags and keys then go through `_hand`.
 * Callers measure positions from the top left and the engine from the bottom left, so positions
 * are flipped on their way in and out.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/files.h"
#include "core/text.h"
#include "drive/targets.h"
#include "engine/image/codec.h"
#include "engine/net/network.h"
#include "engine/platform/clock.h"
#include "engine/platform/url_opener.h"
#include "engine/render/offscreen_surface.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr double FRAME = 1.0 / 60;

/// A wait runs this many game seconds at full speed, enough for an animation, and then at `WAITING_SPEED` at most.
constexpr double HEAD_START = 2;
constexpr double WAITING_SPEED = 4;

// How far a corner may stray while its target still counts as resting.
constexpr float STILL_PIXELS = 0.05f;
// A tenth of a second of game time; the covered case below is a second and a half.
constexpr int FRAMES_TO_REST = 6;
/// What covers a target may be on its way out.
constexpr int FRAMES_TO_REST_COVERED = 90;

constexpr std::string_view SPLASH_SCREEN = "splash screen";
constexpr std::string_view KEYBOARD = "virtual keyboard";
/// It has no label, and its object goes by the dotted name of its class.
constexpr const char* SHIFT_KEY = "ShiftVKey";

/// From the top left to the bottom left, and back.
Vector2 flipped(Vector2 position) {
    // On a screen 600 high, 100 becomes 500 and 500 becomes 100, so one function serves both ways.
    return {position.x, static_cast<float>(screen().height) - position.y};
}

// Lies at the same height from the top as from the bottom, so it is passed to `_hand` unflipped.
Vector2 screenCenter() {
    return Vector2(screen().width, screen().height) / 2.f;
}

// Compares two opposite corners, so that a target which grows about its centre counts as moving.
bool isStill(const Target& before, const Target& now) {
    return before.object == now.object && glm::distance(before.area.min(), now.area.min()) < STILL_PIXELS &&
           glm::distance(before.area.max(), now.area.max()) < STILL_PIXELS;
}

// The label by which keyTarget looks for a character's key: two control characters go by a word,
// the others by themselves.
std::string keyLabel(char32_t character) {
    switch (character) {
        case U'\n': return "Enter";
        case U'\b': return "Backspace";
        default: return core::encodeUtf8({&character, 1});
    }
}

}  // namespace

Driver::Driver(const SceneRecipe& scene, DriverSettings settings)
    : _drawing(settings.drawing),
      _loaderThreads(settings.loaderThreads),
      _patience(settings.patience),
      _clock(std::make_shared<ManualClock>()),
      _urlOpener(std::make_shared<RecordingUrlOpener>()) {
    Platform platform = makePlatform(settings.options, settings.dataFolder);
    platform.clock = _clock;
    platform.urlOpener = _urlOpener;
    if (settings.adjustPlatform) settings.adjustPlatform(platform);
    // adjustPlatform may have put in a ManualClock of its own. runFrame must then advance that
    // one, or the engine's time would stand still.
    if (const auto own = std::dynamic_pointer_cast<ManualClock>(platform.clock)) _clock = own;

    _engine = std::make_unique<Engine>(std::move(platform));
    // Set before the scene is built, so that it already holds for the first frame.
    RenderSystem::current().setPaused(_drawing == Drawing::OnRequest);
    if (_drawing == Drawing::EveryChange) attachSurface();
    build([&] { scene(_engine->root()); });
    runFrame();
}

Driver::~Driver() = default;

void Driver::runFrame() {
    _clock->advance(FRAME);
    _frameLog.runFrame();
}

void Driver::attachSurface() {
    if (!RenderSystem::current().hasSurface())
        RenderSystem::current().attach(std::make_unique<OffscreenSurface>(_loaderThreads));
}

void Driver::ready() {
    waitUntil("the splash screen to go", [this] { return !findObject(SPLASH_SCREEN); });
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: half a second is 30 of them, and less than half a frame is none.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) runFrame();
}

// Runs as many frames as `wait`, but while the network is busy each one lasts at least a sixtieth
// of a real second. Servers thus get real time to answer in; without requests the frames go at
// full speed.
void Driver::waitWithServers(double seconds) {
    const SystemClock realTime;
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
        const double due = realTime.seconds() + FRAME;
        runFrame();
        while (Network::current().isBusy() && realTime.seconds() < due)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Driver::waitText(std::string_view text) {
    waitUntil(fmt::format("the text \"{}\"", text), [&] { return shows(text); });
}

void Driver::waitObject(std::string_view name) {
    waitUntil(fmt::format("the object \"{}\"", name), [&] { return findObject(name) != nullptr; });
}

// Asks `done` before each frame, so a condition that already holds costs no frame. Patience is
// counted in real seconds, whatever the game's clock says.
void Driver::waitUntil(std::string_view what, const std::function<bool()>& done) {
    const SystemClock realTime;
    const double start = realTime.seconds();
    for (int frames = 0; !done(); ++frames) {
        const double waited = realTime.seconds() - start;
        if (waited > _patience) throw DriverError(fmt::format("Waited {} s in vain for {}", _patience, what));
        // The real time at which this frame may run. Up to frame 120 it is not above zero and the
        // sleep returns at once; frame 360, six game seconds in, is due after (6 - 2) / 4 = 1
        // second.
        const double due = (frames * FRAME - HEAD_START) / WAITING_SPEED;
        std::this_thread::sleep_for(std::chrono::duration<double>(due - waited));
        runFrame();
    }
}

// Gives the centre of the target, from the top left, once it has rested for enough frames in a
// row. A target that vanishes or is replaced by another object starts the count again.
Vector2 Driver::restingPosition(const std::string& what, const std::function<std::optional<Target>()>& find) {
    std::optional<Target> resting;
    int stillFrames = 0;
    waitUntil(what + " to be visible and at rest", [&] {
        const std::optional<Target> now = find();
        // `resting` stays as it was when the count began, so slow drift adds up against it and is
        // noticed, which a comparison with the frame before would miss.
        if (!now || !resting || !isStill(*resting, *now)) {
            resting = now;
            stillFrames = 0;
            return false;
        }
        // The reach is looked at anew in each frame: a target uncovered after 40 still frames is
        // accepted at once.
        return ++stillFrames >= (now->reach == Target::Reach::Covered ? FRAMES_TO_REST_COVERED : FRAMES_TO_REST);
    });
    return flipped(resting->area.center());
}

Vector2 Driver::positionOfText(std::string_view text) {
    return restingPosition(fmt::format("the text \"{}\"", text), [&] { return textTarget(text); });
}

Vector2 Driver::positionOfObject(std::string_view name) {
    return restingPosition(fmt::format("the object \"{}\"", name), [&] { return objectTarget(_engine->root(), name); });
}

void Driver::tap(Vector2 position) {
    _hand.tap(flipped(position));
}

void Driver::longPress(Vector2 position) {
    _hand.longPress(flipped(position));
}

void Driver::drag(Vector2 from, Vector2 to, float seconds) {
    _hand.drag(flipped(from), flipped(to), seconds);
}

void Driver::pinch(float pixels) {
    _hand.pinch(screenCenter(), pixels);
}

void Driver::wheel(float steps, std::optional<Vector2> position) {
    _hand.wheel(position ? flipped(*position) : screenCenter(), steps);
}

void Driver::type(std::string_view text) {
    // Decided once for the whole text: with the on-screen keyboard up, each character is tapped on
    // it, otherwise `_hand` types.
    if (!findObject(KEYBOARD)) return _hand.type(text);
    for (const char32_t character : core::decodeUtf8(text)) typeOnScreen(character);
}

void Driver::key(Key key) {
    // The cast needs both keys to have the values of the characters '\n' and '\b', which keyLabel
    // turns into the names of keys.
    if (findObject(KEYBOARD) && (key == Key::Enter || key == Key::Backspace))
        typeOnScreen(static_cast<char32_t>(key));
    else
        _hand.key(key);
}

void Driver::typeOnScreen(char32_t character) {
    // Only when it has slid in can its keys be told from those that it lacks.
    restingPosition("the on-screen keyboard", [this] { return objectTarget(_engine->root(), KEYBOARD); });

    const std::string label = keyLabel(character);
    const std::string unshifted = core::toLower(label);
    // A key with the very label is tapped directly. "A" without a key of its own becomes shift and
    // then "a"; a character without a lower case ends in the error.
    if (keyTarget(label)) return tapKey(label);
    if (!keyTarget(unshifted)) throw DriverError(fmt::format("The on-screen keyboard has no key \"{}\"", label));
    tapKey(SHIFT_KEY);
    tapKey(unshifted);
}

void Driver::tapKey(const std::string& label) {
    tap(restingPosition(fmt::format("the key \"{}\"", label), [&] { return keyTarget(label); }));
}

// Looks only beneath the keyboard, so an object elsewhere in the scene that is named like a letter
// is not taken for a key. A label matches a whole name or what follows a dot in it.
std::optional<Target> Driver::keyTarget(const std::string& label) const {
    SceneObject* keyboard = findObject(KEYBOARD);
    if (!keyboard) return std::nullopt;
    for (SceneObject* key : objectsBeneath(*keyboard))
        if (key->name() == label || key->name().ends_with("." + label)) return objectTarget(*keyboard, key->name());
    return std::nullopt;
}

void Driver::resize(ScreenSize size) {
    // The density stays as it was; only width and height change.
    _engine->setScreen({size.width, size.height, screen().dpi});
    runFrame();
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (ScreenText& shown : screenTexts()) texts.push_back(std::move(shown.text));
    return texts;
}

bool Driver::shows(std::string_view text) const {
    const std::vector<std::string> all = texts();
    return std::any_of(all.begin(), all.end(), [&](const std::string& shown) { return core::contains(shown, text); });
}

std::vector<std::string> Driver::objects() const {
    std::vector<std::string> paths;
    for (const SceneObject* object : objectsBeneath(_engine->root())) paths.push_back(object->path());
    return paths;
}

// Of several objects with the name, the first in the order of objectsBeneath is returned, and null
// if there is none.
SceneObject* Driver::findObject(std::string_view name) const {
    for (SceneObject* object : objectsBeneath(_engine->root()))
        if (isNamed(*object, name)) return object;
    return nullptr;
}

// An object of that name comes before a text that shows it. The result is measured from the top
// left: on a screen 600 high, an area from 100 to 150 above the bottom gets y = 450.
Rect Driver::rectOf(std::string_view name) const {
    std::optional<Rect> area = objectArea(_engine->root(), name);
    if (!area)
        if (const std::optional<Target> text = textTarget(name)) area = text->area;
    if (!area) throw DriverError(fmt::format("Nothing is named or shows \"{}\"", name));
    return {area->x, static_cast<float>(screen().height) - area->max().y, area->width, area->height};
}

Bitmap Driver::picture() {
    RenderSystem& renderer = RenderSystem::current();
    // Drawing is switched on for this one picture and off again, so the frames run in between stay
    // undrawn. The surface is attached at the first request and kept.
    if (_drawing == Drawing::OnRequest) {
        attachSurface();
        renderer.setPaused(false);
        renderer.onDraw();
        renderer.setPaused(true);
    }
    return renderer.readPixels();
}

// Takes a whole picture for each call; to look at many pixels, call `picture` once.
Color Driver::pixel(int x, int y) {
    const Bitmap bitmap = picture();
    const auto rgb = bitmap.pixel(x, y);
    // Packs the bytes as 0xRRGGBB: 255, 128, 0 gives 0xFF8000.
    return Color::hex(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
}

void Driver::screenshot(const std::string& file) {
    core::writeFile(platform().inWorkingFolder(file), encodePng(picture()));
}

// Refers to the recorder's own list, which can still grow; copy it to compare before and after.
const std::vector<std::string>& Driver::openedUrls() const {
    return _urlOpener->opened;
}

}  // namespace engine
