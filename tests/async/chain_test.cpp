/*
 * Checks how tasks are linked, how failures travel, and how outcomes cross from worker threads to
 * the main one. A chain does nothing until its last link is started, which starts the links before
 * it. Making an Outcome both listens to a task and starts it, while a manual task reports only
 * when the test tells it to, so the order of events is in the test's hands. Hand-offs depend on a
 * host component and need a frame to deliver, which is why tests run frames or change the host
 * between starting a task and reporting.
 */
#include <latch>
#include <thread>

#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "support/engine_test.h"
#include "support/task_outcome.h"

namespace halcyra::async {
namespace {

using support::manualTask;
using support::Outcome;

struct Host : engine::Component {};

class ChainTest : public support::EngineTest {
protected:
    engine::Component& host = root().addChild("host").add<Host>();
};

// The result type is a parameter so that this can stand in for work of whatever type a link
// expects.
template <class T = void>
T throwing() {
    throw core::Error("broken");
}

TEST_F(ChainTest, EveryKindOfLinkPassesItsResultOnAndRunsAnewOnEachStart) {
    std::string trace;
    const auto a = Tasks::continueWith(Tasks::create([&] { trace += "a"; }), [&] { trace += "b"; });
    // The number goes from 20 to 21 here, and is doubled to 42 by the next link.
    const auto b = Tasks::continueWith(Tasks::continueWith(a, [] { return 20; }), [](int n) { return n + 1; });
    const auto c = Tasks::continueWithTask(b, [](int n) { return std::make_shared<ValueTask<int>>(2 * n); });
    const auto d = Tasks::continueWith(c, [&](int n) { trace += std::to_string(n); });
    const auto e = Tasks::continueWithTask(d, [] { return std::make_shared<DummyTask>(); });
    const auto f = Tasks::continueWithTask(e, [] { return Tasks::create([] { return std::string("c"); }); });
    const auto chain = Tasks::continueWithTask(f, [&](const std::string& text) {
        // The inner task yields a string, which toUntype drops so that the chain ends without a
        // value.
        return Tasks::toUntype(Tasks::create([&, text] { return trace += text; }));
    });
    EXPECT_EQ(trace, "");

    // The Outcome starts the chain once and the call below once more, so the trace holds "ab42c"
    // twice.
    const Outcome outcome(chain);
    chain->start();
    EXPECT_EQ(trace, "ab42cab42c");
    EXPECT_EQ(outcome.successes(), 2);
}

TEST_F(ChainTest, AFailureSkipsTheContinuationsAndArrivesUnchangedFromTheLastLink) {
    const auto first = manualTask<int>();
    const auto chain = Tasks::continueWithTask(Tasks::continueWith(first, [] { ADD_FAILURE(); }), [] {
        ADD_FAILURE();
        return manualTask();
    });
    // The sender must be the last link, although the exception was raised by the first task.
    chain->failure.add([last = chain.get()](AnyTask& task, auto&) { EXPECT_EQ(&task, last); });
    const Outcome outcome(chain);

    const auto exception = std::make_exception_ptr(core::Error("broken"));
    first->fail(exception);
    // Equal pointers mean the same exception object, not a copy or a wrapper.
    EXPECT_EQ(outcome.exception(), exception);
    // After its report, the first task must no longer be tied to the links.
    EXPECT_FALSE(first->success.hasListeners() || first->failure.hasListeners());
}

TEST_F(ChainTest, WhatWorkThrowsIsAFailureButWhatAListenerThrowsLeavesStart) {
    const auto one = Tasks::create([] { return 1; });
    EXPECT_EQ(Outcome(Tasks::create(throwing<int>)).error(), "broken");
    EXPECT_EQ(Outcome(Tasks::continueWith(one, throwing<int>)).error(), "broken");
    EXPECT_EQ(Outcome(Tasks::continueWithTask(one, throwing<TaskPtr<>>)).error(), "broken");
    // Nobody listens for this failure, and nothing is logged. The same link with an Outcome
    // listening logs the error once.
    Tasks::continueWith(one, throwing<>)->start();
    EXPECT_EQ(console.take("Error in task: broken"), 0);
    EXPECT_EQ(Outcome(Tasks::continueWith(one, throwing<>)).error(), "broken");
    EXPECT_EQ(console.take("Error in task: broken"), 1);

    const auto link = Tasks::continueWith(one, [] {});
    // The work has succeeded by the time this listener throws, so the exception must reach the
    // caller of start and not be reported as a failure.
    link->success.add(throwing<>);
    link->failure.add([] { ADD_FAILURE(); });
    EXPECT_THROW(link->start(), core::Error);
    // A factory that throws a task's place away is treated unlike plain work: its exception leaves
    // start.
    EXPECT_THROW(Tasks::create(throwing<TaskPtr<int>>)->start(), core::Error);
    // An empty task pointer from a continuation also leaves start as an exception, not as a
    // failure.
    EXPECT_THROW(Tasks::continueWithTask(one, [] { return TaskPtr<>(); })->start(), core::NullReferenceError);
}

TEST_F(ChainTest, TwoContinuationsOfOneTaskBothHearItsFirstReportOnly) {
    const auto shared = manualTask<int>();
    // Each Outcome starts its own link, and each link starts the shared task, hence two starts.
    const Outcome first(Tasks::toUntype(shared));
    const Outcome second(Tasks::toUntype(shared));
    shared->succeed(1);
    // Both links stopped listening at the first report, so this one reaches neither.
    shared->succeed(2);
    EXPECT_EQ(shared->starts, 2);
    EXPECT_EQ(first.successes(), 1);
    EXPECT_EQ(second.successes(), 1);
}

TEST_F(ChainTest, AFactoryTaskPassesOnEveryReportOfTheTasksItMade) {
    const auto made = manualTask<int>();
    const auto factoryTask = Tasks::create([&] { return made; });
    const Outcome outcome(factoryTask);
    made->succeed(1);
    // Unlike a continuation, the factory task goes on listening, so the second report arrives and
    // replaces the value.
    made->succeed(2);
    EXPECT_EQ(outcome.successes(), 2);
    EXPECT_EQ(outcome.value(), 2);
}

TEST_F(ChainTest, AChainThatNobodyHoldsLivesUntilItReportsOrTheEngineEnds) {
    // Only a weak pointer is returned, so once this function ends the chain has no owner in the
    // test.
    const auto startChain = [](const TaskPtr<>& first, int& runs) -> std::weak_ptr<AnyTask> {
        const auto chain = Tasks::continueWith(Tasks::create([first] { return first; }), [&runs] { ++runs; });
        chain->start();
        return chain;
    };
    int runs = 0;
    const auto answering = manualTask();
    const auto answered = startChain(answering, runs);
    // The test keeps no hold on this manual task and can never make it report, so only the
    // shutdown can release the chain.
    const auto silent = startChain(manualTask(), runs);

    answering->succeed();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(answered.expired());
    EXPECT_FALSE(silent.expired());
    shutDown();
    EXPECT_TRUE(silent.expired());
}

TEST_F(ChainTest, AThreadedTaskReportsOnItsThreadAndTurnsAListenersExceptionIntoAFailure) {
    const auto task = std::make_shared<ThreadedTask<std::thread::id>>([] { return std::this_thread::get_id(); });
    // Listeners run on the worker as part of the threaded work, so what this one throws becomes
    // the task's failure instead of leaving start.
    task->success.add([](auto&, std::thread::id worker) {
        EXPECT_EQ(worker, std::this_thread::get_id());
        EXPECT_FALSE(engine::Engine::isMainThread());
        throwing();
    });
    EXPECT_EQ(support::errorOf(task), "broken");
}

TEST_F(ChainTest, ShuttingDownWaitsForWorkersAndStartsNoMore) {
    // Opened when the engine begins to shut down, so the workers are sure to be still busy at that
    // moment.
    std::latch closing(1);
    struct Signal : engine::System {
        void onShutdown() override { latch->count_down(); }
        std::latch* latch = nullptr;
    };
    engine().system<Signal>().latch = &closing;

    std::atomic<int> finished = 0;
    // Each worker tries to start a successor after the shutdown has begun; if that were always
    // granted, the work would never end. It is a std::function so that it can name itself.
    std::function<void()> work = [&] {
        closing.wait();
        std::make_shared<ThreadedTask<>>(work)->start();
        ++finished;
    };
    for (int i = 0; i < 4; ++i)
        RunOnUIThreadHelper::continueOnUIThreadWith(std::make_shared<ThreadedTask<>>(work), host, [] {
            // The work ends only after the shutdown has begun, when no continuation may reach the
            // main thread any more.
            ADD_FAILURE();
        })->start();
    shutDown();
    // The four blocked workers must have finished before shutDown returns, as they use this test's
    // local variables. A successor that still got started may raise the count.
    EXPECT_GE(finished, 4);
}

TEST_F(ChainTest, TheHandOffBringsOutcomesToTheMainThreadAtTheEndOfAFrame) {
    const Outcome immediate(RunOnUIThreadHelper::runOnUIThread([] { return 7; }, host));
    // Even work that needs no other thread is not reported before a frame has run.
    EXPECT_FALSE(immediate.reported());
    runFrames();
    EXPECT_EQ(immediate.value(), 7);

    const auto text = std::make_shared<ThreadedTask<std::string>>([] { return "from afar"; });
    // A wrong thread gives an empty text, so the comparison below checks the thread as well as the
    // value.
    const auto onMainThread = [](const std::string& got) { return engine::Engine::isMainThread() ? got : ""; };
    EXPECT_EQ(support::resultOf(RunOnUIThreadHelper::continueOnUIThreadWith(text, host, onMainThread)), "from afar");

    const auto failing =
        RunOnUIThreadHelper::continueOnUIThread(std::make_shared<ThreadedTask<int>>(throwing<int>), host);
    failing->failure.add([] { EXPECT_TRUE(engine::Engine::isMainThread()); });
    EXPECT_EQ(support::errorOf(failing), "broken");
}

TEST_F(ChainTest, AHandOffStartedAgainRepeatsItsOutcomeAtOnce) {
    int runs = 0;
    const auto handOff = std::make_shared<RunOnUIThreadTask<int>>(Tasks::create([&] { return ++runs; }), host);
    EXPECT_EQ(support::resultOf(handOff), 1);
    // The second start runs the inner task again, which raises runs to 2, but the hand-off reports
    // its earlier 1 without waiting for a frame.
    EXPECT_EQ(Outcome(handOff).value(), 1);
    EXPECT_EQ(runs, 2);
}

TEST_F(ChainTest, TheHandOffRefusesAnInactiveHostAndFallsSilentWhenTheHostGoes) {
    const auto previous = manualTask<int>();
    const Outcome deactivated(RunOnUIThreadHelper::continueOnUIThread(previous, host));
    host.object().setActive(false);
    EXPECT_EQ(Outcome(RunOnUIThreadHelper::continueOnUIThread(previous, host)).error(),
              "Cannot start routine on inactive sceneObject : " + host.ToString());
    // The refused hand-off must not have started the previous task; the one start belongs to the
    // first hand-off.
    EXPECT_EQ(previous->starts, 1);

    // Activating the host again does not revive the hand-off that was cut off, as the later check
    // shows.
    host.object().setActive(true);
    auto& other = root().addChild().add<Host>();
    const Outcome destroyed(RunOnUIThreadHelper::continueOnUIThread(previous, other));
    // Made while its host exists but started only after the host has gone, which must give a
    // failure.
    const auto startedLate = RunOnUIThreadHelper::continueOnUIThread(previous, other);
    engine::destroy(other.object());
    runFrames();
    previous->succeed(1);
    runFrames(2);
    EXPECT_FALSE(deactivated.reported() || destroyed.reported());
    EXPECT_TRUE(Outcome(startedLate).failed());
}

TEST_F(ChainTest, TheExecutorLogsAFailureUnderTheLastLinksNameWhenAskedTo) {
    const auto failing = Tasks::continueWith(Tasks::create(throwing<>), [] {});
    TaskExecutor::start(failing, false);
    TaskExecutor::start(failing, true);
    // Of the two starts, only the one that asked for logging counts. The name is that of the last
    // link, though the first one threw.
    EXPECT_EQ(console.take("Task execution failed : halcyra.async.links.LinkedUntypedTaskToAction"), 1);
    EXPECT_FALSE(failing->failure.hasListeners());
}

TEST_F(ChainTest, HandlersStartedForAComponentAreSkippedOnceItHasGone) {
    console.allow("Task execution failed");
    std::string heard;
    const auto task = manualTask<std::string>();
    const auto start = [&] {
        TaskExecutor::startFor(
            host, task, [&](const std::string& text) { heard += text; },
            [&](const std::exception_ptr& exception) { heard += core::messageOf(exception); });
    };
    start();
    task->succeed("a");
    // The first handlers were done after one report; had they stayed, the "b" below would be heard
    // twice.
    start();
    task->fail("b");

    const auto failing = manualTask();
    TaskExecutor::startFor(
        host, failing, [] {}, [&](auto&) { heard += "late"; });
    start();
    engine::destroy(host);
    // The host is gone after this frame, so both late reports find their handlers skipped and the
    // text stays "ab".
    runFrames();
    task->succeed("late");
    failing->fail("late");
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace halcyra::async
