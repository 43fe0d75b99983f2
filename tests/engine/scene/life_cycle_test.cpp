/*
 * Follows components through their lives: which callbacks they get, in what order, and what
 * happens to their routines, events and handles once they are switched off or destroyed. A probe
 * reports its callbacks to a hook, which in most tests appends them to a list kept by the fixture.
 * Reading that list also empties it, so each expectation covers what has happened since the one
 * before.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/errors.h"
#include "core/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Hook = std::function<void(const std::string& callback)>;

/// Reports each of its callbacks.
class Probe final : public Component {
public:
    explicit Probe(Hook hook) : _hook(std::move(hook)) {}

private:
    void onCreated() override { _hook("created"); }
    void onEnabled() override { _hook("enabled"); }
    void onFirstFrame() override { _hook("first"); }
    void onFrame() override { _hook("frame"); }
    void onAfterLayout() override { _hook("after layout"); }
    void onDisabled() override { _hook("disabled"); }
    void onDestroyed() override { _hook("destroyed"); }

    Hook _hook;
};

class LifeCycle : public support::EngineTest {
protected:
    Probe& probe(SceneObject& object, const std::string& prefix = "") {
        // The hook writes to the fixture's list, so the fixture must outlive the probe.
        return object.add<Probe>([this, prefix](const std::string& callback) { _calls.push_back(prefix + callback); });
    }

    // Passes through three kinds of waiting, with an entry after each. The body does not run when
    // this is called but when the routine is started.
    Routine steps() {
        _calls.emplace_back("step");
        co_await endOfFrame();
        _calls.emplace_back("end of frame");
        co_await nextFrame();
        _calls.emplace_back("next frame");
        co_await seconds(0.5f);
        _calls.emplace_back("half a second");
    }

    std::vector<std::string> calls() { return std::exchange(_calls, {}); }

private:
    std::vector<std::string> _calls;
};

TEST_F(LifeCycle, FollowsTheFlagsOfTheComponentAndItsAncestors) {
    SceneObject& parent = root().addChild();
    parent.setActive(false);
    const Handle<Probe> component = probe(parent.addChild());
    runFrames();
    // Under an inactive parent not even the creation is reported; it is made up for when the
    // parent becomes active.
    EXPECT_THAT(calls(), IsEmpty());

    parent.setActive(true);
    runFrames();
    EXPECT_THAT(calls(), ElementsAre("created", "enabled", "first", "frame", "after layout"));

    component->setEnabled(false);
    runFrames();
    component->setEnabled(true);
    // Destruction is deferred: the component still gets its frame and its layout call, and only
    // then is disabled and destroyed. The first-frame call does not come again after re-enabling.
    destroy(parent);
    runFrames();
    EXPECT_THAT(calls(), ElementsAre("disabled", "enabled", "frame", "after layout", "disabled", "destroyed"));
    EXPECT_FALSE(component);
    // A handle to a destroyed component turns false, and using it throws instead of reaching dead
    // memory.
    EXPECT_THROW(component->enabled(), core::NullReferenceError);
}

TEST_F(LifeCycle, ARecipeFinishesBeforeItsComponentsWakeParentsFirst) {
    // The return type must stay a reference to the probe; plain deduction would try to copy it.
    const Template<Probe> panel = [this](SceneObject& parent) -> decltype(auto) {
        SceneObject& object = parent.addChild("panel");
        // The child gets its probe before the parent does, so the order expected below comes from
        // the hierarchy and not from the order of adding.
        probe(object.addChild(), "child ");
        Probe& controller = probe(object);
        EXPECT_THAT(calls(), IsEmpty());
        return controller;
    };
    // This builds the model itself. It stays silent even through a frame, since the list below
    // holds the callbacks of the clone alone.
    EXPECT_EQ(panel->object().name(), "panel");
    runFrames();

    EXPECT_EQ(panel.instantiate().object().path(), "panel(Clone)");
    EXPECT_THAT(calls(), ElementsAre("created", "enabled", "child created", "child enabled"));
}

TEST_F(LifeCycle, RoutinesResumeAtTheirMomentAndEndWithTheirObject) {
    Component& host = root().addChild("host").add<Component>();
    host.startRoutine(steps());
    EXPECT_THAT(calls(), ElementsAre("step"));
    runFrames();
    EXPECT_THAT(calls(), ElementsAre("end of frame"));
    // Disabling the component does not stop its routine; deactivating the object does, as seen
    // below.
    host.setEnabled(false);
    // The first of these frames resumes the routine and begins the half second, so 29 pass after
    // it. The next call brings the thirtieth, which fits frames of a sixtieth of a second.
    runFrames(30);
    EXPECT_THAT(calls(), ElementsAre("next frame"));
    runFrames();
    EXPECT_THAT(calls(), ElementsAre("half a second"));

    host.startRoutine(steps());
    host.object().setActive(false);
    // Refused with a message, and the body never begins. The single "step" is from the routine
    // before, which activating the object does not revive.
    host.startRoutine(steps());
    host.object().setActive(true);
    runSeconds(1);
    EXPECT_THAT(calls(), ElementsAre("step"));
    EXPECT_EQ(console.take("Cannot start a routine on the inactive host"), 1);
}

TEST_F(LifeCycle, AnExceptionGoesToTheConsoleAndTheFrameGoesOn) {
    Probe& faulty = root().addChild().add<Probe>([](const std::string& callback) {
        if (callback == "frame") throw core::Error("out of order");
    });
    // The lambda is gone at the end of this statement while its routine goes on, so it must not
    // capture anything.
    faulty.startRoutine([]() -> Routine {
        co_await nextFrame();
        throw core::Error("out of order");
    }());
    probe(root().addChild());
    runFrames();
    EXPECT_THAT(calls(), testing::Contains("frame"));
    // One message from the frame callback and one from the routine, both within the same frame.
    EXPECT_EQ(console.take("core.Error: out of order"), 2);
}

TEST_F(LifeCycle, ADestroyedComponentHearsNoEventsButStaysSafeForItsBorrowers) {
    core::Event<> event;
    Probe& component = probe(root().addChild());
    // The component is the owner of the listener, so its destruction ends the subscription.
    event.add(&component, [] { FAIL(); });
    const std::shared_ptr<Probe> borrowed = lend(component);

    destroy(component);
    runFrames();
    event.raise();
    // Borrowing keeps the memory but not the membership: the pointer can be followed, and asking
    // for the object throws.
    EXPECT_THROW(borrowed->object(), core::NullReferenceError);
}

TEST_F(LifeCycle, ComponentsMayMakeMoveAndDestroyOneAnotherInMidFrame) {
    // A fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    std::vector<Handle<SceneObject>> objects;
    int created = 0;
    int destroyed = 0;

    const auto any = [&]() -> SceneObject* { return objects[random() % objects.size()].get(); };
    Hook meddle;
    // The object is listed before its probe exists, because adding the probe may call the hook at
    // once, and that draws from the list and needs it not to be empty.
    const auto spawn = [&](SceneObject& parent) { objects.emplace_back(parent.addChild())->add<Probe>(meddle); };
    int budget = 20'000;
    meddle = [&](const std::string& callback) {
        // Counted before the early return, so the totals stay right when the budget is spent or an
        // object is gone.
        created += callback == "created";
        destroyed += callback == "destroyed";
        SceneObject* a = any();
        SceneObject* b = any();
        // The budget bounds the chain in which a new probe's callback makes another. An object
        // already destroyed comes out of its handle as null.
        if (--budget < 0 || !a) return;
        switch (random() % 12) {
            case 0: spawn(*a); break;
            case 1: a->setActive(!a->activeSelf()); break;
            case 2: destroy(*a); break;
            case 3:
                // Moving an object below itself would close a loop, hence the check.
                if (b && !b->isWithin(*a)) a->setParent(*b, Keep::WorldPlacement);
                break;
            case 4:
                if (auto* component = a->find<Probe>()) destroy(*component);
                break;
        }
    };

    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 5; ++i) spawn(root());
        runFrames();
    }
    // Stops the meddling, so that shutting down makes nothing new. It happens inside the test
    // because the hook refers to local variables.
    budget = 0;
    shutDown();
    // The 200 frames make five each at the root, apart from what the hook adds.
    EXPECT_GE(created, 1000);
    EXPECT_EQ(destroyed, created);
}

}  // namespace
}  // namespace engine
