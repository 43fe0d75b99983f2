// Seeded random use of the whole application. With the other tests it lasts two minutes of game time on each device.
// For an hour, with another seed, under the sanitizers:
//
//     export KAV_RANDOM_MINUTES=60 KAV_RANDOM_SEED=7
//     build/asan/tests/journey_tests --gtest_filter='*RandomInput*'
//
// Every step is printed. A seed fixes the choices, but not the frame in which a server or a thread answers.

#include <fmt/core.h>
#include <malloc.h>

#include <map>
#include <random>
#include <set>

#include "async/tasks.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "drive/targets.h"
#include "engine/image/bitmap.h"
#include "engine/net/network.h"
#include "engine/ui/events/pointer_handlers.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "journeys/journey.h"

// The weak declaration lets the program link without a sanitizer runtime. The symbol's address is
// then null, which heapMib() tests before it calls the function.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)

namespace journeys {
namespace {

using engine::Key;
using engine::PointerPhase;
using engine::Vector2;

// In seconds. SetUp() writes it into the deployment, rest() waits three seconds longer, and about
// one step in 300 waits this long or up to a second more.
constexpr int DEMO_DELAY = 10;
// In minutes of game time. It is also the length of a run when KAV_RANDOM_MINUTES is not set,
// which makes exactly one round.
constexpr int MINUTES_BETWEEN_RESTS = 2;
/// Pools and caches need about half of this to fill.
constexpr int MINUTES_TO_LEVEL_OFF = 40;

// Names stand beside text that is awkward to parse or to show: pairs of numbers, 1e39, which is
// too large for a float, a lone space, a line feed, braces, markup and letters outside ASCII.
constexpr const char* WORDS[] = {
    "Nairobi", "Lisbon",   "Santiago", "Tokyo", "Paris", "kav", "kav-1",   "europe", "a",  "e",        "12.5,-7",
    "90,180",  "1e39,nan", "Qqqq",     " ",     "{0}%",  "<b>", "Mälaren", "東京",   "\n", "orbitely", "beamchartsview",
};

// An unset variable gives the second argument. One that is set goes to the parser, whatever it
// holds.
int setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? core::parse<int>(value) : otherwise;
}

// Sanitizers bring their own allocator, so the statistics of glibc would miss what the application
// allocates and the runtime is asked instead. Without one, large blocks that malloc maps directly
// are not part of uordblks, and hblkhd has to be added.
double heapMib() {
    const bool isSanitized = __sanitizer_get_current_allocated_bytes != nullptr;
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(isSanitized ? __sanitizer_get_current_allocated_bytes() : heap.uordblks + heap.hblkhd) /
           (1 << 20);
}

/// Somebody with quick fingers and no plan. Positions are from the bottom left.
class Visitor {
public:
    // The application and the server are held by reference and must outlive the visitor. The
    // device is copied.
    Visitor(engine::Driver& app, sample::SampleServer& server, const Device& device, int seed)
        : _app(app), _server(server), _device(device), _random(seed) {}

    // Draws one kind of step by weight, performs it and then lets some game time pass. fumble()
    // calls it again while its fingers are down, so steps can nest.
    void act() {
        struct Act {
            int weight;
            void (Visitor::*perform)();
        };
        // Weights are relative. They add up to 192, so a tap on a control makes up 110 of 192
        // steps, about 57 percent, and a resize about one percent.
        static constexpr Act ACTS[] = {
            {110, &Visitor::tapAControl}, {6, &Visitor::tapAnywhere},  {12, &Visitor::drag},
            {8, &Visitor::longPress},     {4, &Visitor::pinch},        {3, &Visitor::turnTheWheel},
            {6, &Visitor::fumble},        {16, &Visitor::type},        {3, &Visitor::escape},
            {2, &Visitor::resize},        {3, &Visitor::delayAnswers}, {1, &Visitor::look},
            {6, &Visitor::useATool},      {4, &Visitor::askForLinks},  {8, &Visitor::stayInThePanel},
        };
        // The weights keep the order of ACTS, because the number drawn from them is used as an
        // index into that table.
        std::vector<int> weights;
        for (const Act& act : ACTS) weights.push_back(act.weight);
        (this->*ACTS[std::discrete_distribution(weights.begin(), weights.end())(_random)].perform)();
        // Mostly too short for an animation to end.
        _app.wait(oneIn(300) ? DEMO_DELAY + between(0, 1) : oneIn(4) ? between(0.5, 1.5) : between(0, 0.3));
    }

    // Counts different paths, not taps: a button tapped ten times adds one.
    size_t controlsTapped() const { return _taps.size(); }

private:
    float between(float least, float most) { return std::uniform_real_distribution(least, most)(_random); }
    // The count must not be zero, as it is the divisor of a remainder.
    bool oneIn(unsigned count) { return _random() % count == 0; }
    // The list must not be empty, or the remainder would divide by zero. std::next walks from the
    // beginning, so a map serves as well as an array. The result refers into the list and lives no
    // longer than it.
    template <class List>
    const auto& oneOf(const List& list) {
        return *std::next(std::begin(list), static_cast<long>(_random() % std::size(list)));
    }
    // Scales two fractions by the current size of the screen, so positions still fit after
    // resize(). Braces are evaluated from left to right: x is drawn before y.
    Vector2 anywhere() {
        return Vector2{between(0, 1), between(0, 1)} * Vector2(engine::screen().width, engine::screen().height);
    }
    static void tell(const std::string& step) { fmt::print("{:8.2f} {}\n", engine::gameTime(), step); }
    static std::string told(Vector2 position) { return fmt::format("{:.0f} {:.0f}", position.x, position.y); }

    /// Of a few, the one tapped least. Siblings share one chance, or keys and markers would get all the taps.
    std::optional<engine::Target> aControl(std::string_view within = "") {
        // Keyed by the parent's path, except for two large groups that have fixed keys. With 40
        // markers, 30 keys and a panel of 3 buttons, each of the three families is drawn one time
        // in three. Ordering by text, not by address, keeps the choice repeatable for a seed.
        std::map<std::string, std::vector<engine::Target>> families;
        for (const engine::Target& target : engine::responsiveTargets(_app.engine().root())) {
            if (!core::contains(target.object->path(), within)) continue;
            // A target for which neither a handler for pointer down nor one for clicks is found is
            // counted as part of the globe.
            const bool isOnTheGlobe = !engine::findHandler<engine::PointerDownHandler>(target.object.get()) &&
                                      !engine::findHandler<engine::PointerClickHandler>(target.object.get());
            const bool isAKey = core::contains(target.object->path(), "virtual keyboard");
            families[isOnTheGlobe ? "globe" : isAKey ? "keys" : target.object->parent()->path()].push_back(target);
        }
        std::optional<engine::Target> chosen;
        // Two draws, and the second replaces the first when it was tapped less: 5 taps against 2
        // gives the second, a tie keeps the first. Both may hit the same control. Without families
        // the result stays empty, which tap() accepts.
        for (int tries = 0; tries < 2 && !families.empty(); ++tries) {
            const engine::Target& other = oneOf(oneOf(families).second);
            if (!chosen || tapsOn(other) < tapsOn(*chosen)) chosen = other;
        }
        return chosen;
    }
    int tapsOn(const engine::Target& target) const {
        const auto counted = _taps.find(target.object->path());
        return counted == _taps.end() ? 0 : counted->second;
    }
    // Half the time it tries for the center of a control, and it falls back to any position when
    // there is none.
    Vector2 somewhere() {
        const auto control = oneIn(2) ? aControl() : std::nullopt;
        return control ? control->area.center() : anywhere();
    }

    // The result is empty when no such target is found. open() relies on that to see what is
    // shown, and tap() ignores it, so a missing button does not end the run.
    std::optional<engine::Target> named(const std::string& name) const {
        return engine::objectTarget(_app.engine().root(), name);
    }

    void tapAControl() { tap(aControl(), oneIn(8) ? 2 : 1); }
    // Does nothing without a control. A double tap counts once, and both taps go to the center
    // found beforehand, even if the first one has moved or removed the control.
    void tap(const std::optional<engine::Target>& control, int times = 1) {
        if (!control) return;
        tell("tap " + control->object->path());
        ++_taps[control->object->path()];
        for (; times > 0; --times) _app.hand().tap(control->area.center());
    }
    void tapAnywhere() {
        const Vector2 position = anywhere();
        tell("tap " + told(position));
        _app.hand().tap(position);
    }
    void drag() {
        const Vector2 from = somewhere();
        // Goes a random part of the way towards a random position, so short drags are more
        // frequent than long ones.
        const Vector2 to = engine::lerp(from, anywhere(), between(0, 1));
        tell("drag " + told(from) + " " + told(to));
        _app.hand().drag(from, to, between(0, 0.5));
    }
    void longPress() {
        // The mean of two random positions falls near the middle of the screen more often than at
        // its edges.
        const Vector2 position = (anywhere() + anywhere()) / 2.f;
        tell("long press " + told(position));
        _app.hand().longPress(position);
    }
    void pinch() {
        tell("pinch");
        const Vector2 center = somewhere();
        _app.hand().pinch(center, between(-500, 400));
    }
    void turnTheWheel() {
        tell("wheel");
        const Vector2 position = somewhere();
        _app.hand().wheel(position, between(-10, 8));
    }

    /// Several fingers at once, while anything else happens.
    void fumble() {
        tell("fumble");
        // Two to four fingers.
        std::vector<Vector2> fingers(2 + _random() % 3);
        const auto feedAll = [&](PointerPhase phase) {
            for (size_t i = 0; i < fingers.size(); ++i) {
                // The ids start at 2, and a finger keeps its id through all phases. The wait after
                // one finger in three spreads a phase over several moments, so fingers do not
                // always arrive together.
                engine::input().feedPointer(static_cast<int>(i) + 2, phase, fingers[i]);
                if (oneIn(3)) _app.wait(between(0, 0.1));
            }
            _app.wait(0.02);
        };
        for (Vector2& finger : fingers) finger = somewhere();
        feedAll(PointerPhase::Began);
        // Another whole step while these fingers are down. It may be a second fumble() that uses
        // the same ids. The nesting ends soon, since 6 of 192 steps are fumbles and half of those
        // go deeper.
        if (oneIn(2)) act();
        // About a third of the fingers get a new position. The others are fed a move to where they
        // already are.
        for (Vector2& finger : fingers)
            if (oneIn(3)) finger = anywhere();
        feedAll(PointerPhase::Moved);
        feedAll(oneIn(4) ? PointerPhase::Cancelled : PointerPhase::Ended);
    }

    void type() { enter(oneOf(WORDS)); }
    void enter(const std::string& word) {
        tell("type " + word);
        engine::SceneObject* keyboard = _app.findObject("virtual keyboard");
        // Without a virtual keyboard the word is typed after backspaces: mostly 16, to clear what
        // the field holds, but one time in four a single one, so that the word joins the old text.
        if (!keyboard) return _app.hand().type(std::string(oneIn(4) ? 1 : 16, '\b') + word);
        tap(named("clear button"));
        // Looks up a key by the name of one lower-case byte. Bytes without a key are passed over,
        // so a word may arrive incomplete.
        for (const char letter : core::toLower(word))
            if (const auto key = engine::objectTarget(*keyboard, {&letter, 1})) _app.hand().tap(key->area.center());
    }

    // Chance alone closes a panel long before it has got to the bottom of it.
    void open(const std::string& tool) {
        // The tool's button cannot be reached while the toolbar is folded, so the toolbar is
        // toggled first and given time to move. A panel that is already open is left alone.
        if (!named(tool + " button")) {
            tap(named("toolbar toggle"));
            _app.wait(0.6);
        }
        if (!named(tool + " panel")) tap(named(tool + " button"));
        _app.wait(1.5);
    }
    void stayInThePanel() {
        for (int steps = 0; steps < 10; ++steps) {
            // Sought anew in each step, because the tap before may have changed the panel or
            // closed it. Without a control in a panel's body the stay ends early.
            const auto control = aControl("/body/");
            if (!control) return;
            const Vector2 center = control->area.center();
            if (oneIn(6))
                _app.hand().drag(center, center + Vector2{between(-150, 150), between(-150, 150)});
            else
                tap(control);
            if (_app.findObject("caret") && oneIn(2)) type();
            _app.wait(between(0, 0.6));
        }
    }
    void useATool() {
        // SEARCH is listed twice to be drawn two times in five.
        static constexpr const char* TOOLS[] = {"SEARCH", "SEARCH", "FILTERS", "FOOTPRINTS", "LINK"};
        open(oneOf(TOOLS));
        stayInThePanel();
    }
    void askForLinks() {
        static constexpr const char* PLACES[] = {"Nairobi", "Paris", "Tokyo", "Santiago"};
        open("LINK");
        tap(named("destination field"));
        _app.wait(0.5);
        enter(oneOf(PLACES));
        const double until = engine::gameTime() + 5;
        // The condition also holds after five seconds. A button that does not appear then costs
        // some time but no failure, and the tap on it is skipped.
        _app.waitUntil("links", [&] { return _app.findObject("link search button") || engine::gameTime() > until; });
        _app.wait(0.8);
        tap(named("link search button"));
        _app.wait(between(0.3, 1.2));
        stayInThePanel();
    }

    void escape() {
        tell("Escape");
        _app.hand().key(Key::Escape);
    }
    void resize() {
        const engine::ScreenSize own = _device.size;
        const engine::ScreenSize odd{static_cast<int>(between(16, 2000)), static_cast<int>(between(16, 1200))};
        // Three of five entries are the device's own size, so 60 percent of the resizes return to
        // it, 20 percent turn the screen on its side and 20 percent give it an odd size.
        const engine::ScreenSize sizes[] = {own, own, own, {own.height, own.width}, odd};
        const engine::ScreenSize size = oneOf(sizes);
        tell(fmt::format("resize {}x{}", size.width, size.height));
        _app.resize(size);
    }
    void delayAnswers() {
        const sample::Fault fault = oneIn(4) ? sample::Fault::stall : sample::Fault::none;
        tell(fault == sample::Fault::stall ? "the server holds its answers back" : "the server answers");
        // The fault is captured by value because the hook outlives this call. It stays in force
        // through the following steps until another delayAnswers() or rest() replaces it.
        _server.setFaultHook([fault](const std::string&) { return fault; });
    }
    void look() {
        tell("draw");
        _app.picture();
    }

    engine::Driver& _app;
    sample::SampleServer& _server;
    Device _device;
    std::mt19937 _random;
    // Taps by the control's path, so a control that is destroyed and built again at the same place
    // keeps its count.
    std::map<std::string, int> _taps;
};

struct NamedDevice {
    const char* name;
    Device device;
};

// Runs the visitor on one device. rest() brings the application back to a comparable state after
// each round, in which measure() and buttons() are then taken.
class RandomInput : public Journey, public testing::WithParamInterface<NamedDevice> {
protected:
    // All amounts are doubles so that expectLevel() can take any of them through one type of
    // member pointer.
    struct Use {
        double objects;
        double textures;
        double heapMib;
    };

    void SetUp() override {
        const std::string deployment = core::readFile(engine::packagedResourceFolder() + "/deployment.json");
        const auto delay = [](int seconds) { return fmt::format("\"inactivityDelayInSeconds\": {}", seconds); };
        // The replacement needs the setting in exactly this spelling, with 120 seconds. If the
        // packaged file is changed, nothing is replaced and the waiting in rest() is too short for
        // the demo to begin.
        writeResource("deployment.json", core::replaceAll(deployment, delay(120), delay(DEMO_DELAY)));
        launch(GetParam().device);
        engine::Network::current().settings.stallSeconds = 3600;
    }

    /// Until the queue has run dry and the demo has cleared everything away.
    void rest() {
        // The fault has to go first: an answer held back could keep the queue from running dry.
        server.setFaultHook({});
        app->resize(GetParam().device.size);
        drainTheQueue();
        // A tap at the left edge, halfway up, is the last input before the application is left
        // alone for 13 seconds, longer than the demo's delay of 10. The queue is drained again for
        // what was added meanwhile.
        app->tap({1, static_cast<float>(engine::screen().height) / 2});
        app->wait(DEMO_DELAY + 3);
        drainTheQueue();
    }

    /// Those of the panels that a finger can reach. The tools' buttons stay shown or hidden as they were left.
    std::set<std::string> buttons() const {
        std::set<std::string> paths;
        for (const engine::Target& target : engine::responsiveTargets(*app->findObject("user interface"))) {
            const std::string path = target.object->path();
            if (!core::contains(path, "tools side/toolbar/") && !path.ends_with("FOOTPRINTS button"))
                paths.insert(path);
        }
        return paths;
    }

    Use measure() const {
        app->picture();
        const engine::DriverStatistics statistics = app->stats();
        return {static_cast<double>(statistics.objects), static_cast<double>(statistics.textures), heapMib()};
    }

    void expectAQuietConsole() {
        // Taking the messages also removes them, so one is reported once. Failures are added
        // without leaving the test, and the visit goes on.
        for (const auto& message : console.takeAll())
            if (message.severity != engine::console::Severity::Log &&
                !core::contains(message.text, "file://" + dataFolder()))
                ADD_FAILURE() << "In the console: " << message.text;
    }

    /// Where to look when the objects do not level off.
    void printTheLargestFamilies() const {
        for (const engine::SceneObject* object : engine::objectsBeneath(app->engine().root(), false))
            if (object->childCount() > 20) fmt::print("{} children in {}\n", object->childCount(), object->path());
    }

    static void expectLevel(const char* what, const std::vector<Use>& uses, double Use::*amount) {
        double most[2] = {};
        for (size_t i = 0; i < uses.size(); ++i) {
            // The integer division gives the half: of 20 uses, 0 to 9 go to the first and 10 to 19
            // to the second. Of an odd number, the one in the middle goes to the first.
            double& ofItsHalf = most[2 * i / uses.size()];
            ofItsHalf = std::max(ofItsHalf, uses[i].*amount);
        }
        // The share allows for noise in large amounts and the fixed 10 for small ones: 1000
        // objects may become 1160, and 20 textures may become 33.
        EXPECT_LE(most[1], most[0] * 1.15 + 10) << "In the second half, " << what << " did not level off";
    }

private:
    void drainTheQueue() const {
        auto& queue = service<kav::services::task::TaskExecutorService>();
        // Shared with the task, which may still be waiting in the queue if this method is left
        // early.
        const auto isThrough = std::make_shared<bool>(false);
        queue.execute(halcyra::async::Tasks::create([isThrough] { *isThrough = true; }), "the last in the queue");
        while (!*isThrough) {
            // Each wait ends as soon as the number of waiting tasks changes. A long queue thus
            // gets a new wait for every movement, and one that stands still is noticed.
            const int waiting = queue.pendingTaskCount();
            app->waitUntil("the queue to move", [&] { return *isThrough || queue.pendingTaskCount() != waiting; });
        }
    }
};

TEST_P(RandomInput, BreaksNothingAndLeavesNothingBehind) {
    const int minutes = setting("KAV_RANDOM_MINUTES", MINUTES_BETWEEN_RESTS);
    // One visitor serves all rounds, so its random sequence and its counts of taps carry on after
    // a rest.
    Visitor visitor(*app, server, GetParam().device, setting("KAV_RANDOM_SEED", 1));
    // Rests before the first look too, so that the buttons are compared between like states.
    rest();
    const std::set<std::string> buttonsAtFirst = buttons();

    std::vector<Use> uses;
    // Whole rounds only: with 5 minutes there are two rounds, and the fifth minute is not used.
    for (int minute = MINUTES_BETWEEN_RESTS; minute <= minutes; minute += MINUTES_BETWEEN_RESTS) {
        for (const double end = engine::gameTime() + MINUTES_BETWEEN_RESTS * 60; engine::gameTime() < end;) {
            visitor.act();
            // Checked after each step, so that a message appears in the output next to the step it
            // followed.
            expectAQuietConsole();
            // Without the flush, the last steps printed could be lost in a crash, and they are the
            // ones needed to find its cause.
            std::fflush(stdout);
        }
        rest();
        EXPECT_EQ(buttons(), buttonsAtFirst);
        const Use use = uses.emplace_back(measure());
        fmt::print("After {} minutes: {} objects, {} textures, {:.1f} MiB of heap; {} controls tapped\n", minute,
                   use.objects, use.textures, use.heapMib, visitor.controlsTapped());
    }
    // In a short run the pools are still filling, and a comparison of its halves would fail for
    // that alone.
    if (minutes < MINUTES_TO_LEVEL_OFF) return;
    printTheLargestFamilies();
    expectLevel("objects", uses, &Use::objects);
    expectLevel("textures", uses, &Use::textures);
    expectLevel("memory", uses, &Use::heapMib);
}

const NamedDevice DEVICES[] = {{"Desktop", {}}, {"Tablet", TABLET}, {"Phone", PHONE}};
// The device's name becomes the end of the test's name, by which a filter can choose it.
// GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(On, RandomInput, testing::ValuesIn(DEVICES), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace journeys
