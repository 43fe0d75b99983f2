/*
 * Runs each combinator over tasks that the tests finish by hand, so the order of successes and
 * failures is exact and needs no waiting. Constructing an Outcome starts its task and from then on
 * records what it reports, while the starts counter of a manual task shows how often a combinator
 * really ran it. Tests that expect log lines take them from the console by a part of their text.
 * Threads come in only where the order of results must hold whatever the timing.
 */
#include "async/async_cached_value.h"
#include "async/parallel_task.h"
#include "async/priotized_task.h"
#include "async/retry_task.h"
#include "async/sequential_task.h"
#include "async/unique_task_generator.h"
#include "support/engine_test.h"
#include "support/task_outcome.h"

namespace halcyra::async {
namespace {

using support::ManualTask;
using support::manualTask;
using support::Outcome;
using Numbers = std::vector<int>;

class CombinatorTest : public support::EngineTest {
protected:
    static TaskPtr<int> value(int number) { return std::make_shared<ValueTask<int>>(number); }
    // The return type is spelled out because a body that only throws would be deduced as void and
    // give a task without a result.
    static TaskPtr<int> failing() {
        return Tasks::create([]() -> int { throw core::Error("broken"); });
    }

    std::shared_ptr<ManualTask<int>> a = manualTask<int>(), b = manualTask<int>(), c = manualTask<int>();
    // Declared after a, b and c because members are initialized in that order. One manual task may
    // stand in several combinators at once, and a single succeed or fail then answers all of them.
    std::vector<TaskPtr<int>> all{a, b, c};
};

TEST_F(CombinatorTest, ASequenceStopsAtAFailureAndAnotherStartGoesOnFromThere) {
    const auto sequence = std::make_shared<SequentialTask<int>>(all);
    const Outcome outcome(sequence);
    EXPECT_EQ(b->starts, 0);
    a->succeed(1);
    b->fail("broken");
    EXPECT_EQ(outcome.error(), "broken");
    EXPECT_EQ(c->starts, 0);

    sequence->start();
    b->succeed(2);
    c->succeed(3);
    // The second start resumes at b, so the results are those of that run alone: the 1 from the
    // first run is gone and its place holds a plain 0.
    EXPECT_EQ(outcome.value(), (Numbers{0, 2, 3}));
    EXPECT_EQ(a->starts, 1);
}

TEST_F(CombinatorTest, ACancelledSequenceStartsNothingMoreButStillReportsAFailure) {
    for (const bool fails : {false, true}) {
        const auto sequence = std::make_shared<SequentialTask<int>>(all);
        int cancellations = 0;
        sequence->cancelled.add([&] { ++cancellations; });
        const Outcome outcome(sequence);
        sequence->cancel();
        // Cancelling is announced at once, while a is still running.
        EXPECT_EQ(cancellations, 1);
        fails ? a->fail("broken") : a->succeed(1);
        sequence->start();
        // A success of the running task is swallowed after the cancel, but its failure still gets
        // out. The start just before changes nothing.
        EXPECT_EQ(outcome.reported(), fails);
    }
    // One start for each round of the loop, so starting a cancelled sequence did not run a again.
    EXPECT_EQ(a->starts, 2);
    EXPECT_EQ(b->starts, 0);
}

TEST_F(CombinatorTest, AVeryLongSequenceOfImmediateTasksDoesNotOverflowTheStack) {
    int runs = 0;
    // One task stands in the list 100,000 times. It finishes inside its own start, so a sequence
    // that started the next task from within the success of the last would nest that many calls
    // deep.
    const std::vector<TaskPtr<>> tasks(100'000, Tasks::create([&] { ++runs; }));
    EXPECT_EQ(Outcome(std::make_shared<SequentialTask<>>(tasks)).successes(), 1);
    EXPECT_EQ(runs, 100'000);
}

TEST_F(CombinatorTest, ThreadedTasksGiveTheirResultsInOrderThroughEveryCombinator) {
    const auto threaded = [](int n) -> TaskPtr<int> { return std::make_shared<ThreadedTask<int>>([n] { return n; }); };
    Numbers numbers;
    std::vector<TaskPtr<int>> tasks;
    // emplace_back returns the number it stored, so the expected results and the tasks are built
    // in one step.
    for (int n = 0; n < 50; ++n) tasks.push_back(threaded(numbers.emplace_back(n)));
    EXPECT_EQ(support::resultOf(std::make_shared<SequentialTask<int>>(tasks)), numbers);
    EXPECT_EQ(support::resultOf(std::make_shared<ParallelTask<int>>(tasks)), numbers);
    EXPECT_EQ(support::resultOf(Tasks::map(numbers, threaded)), numbers);
}

// With no element to finish, no completion can trigger the success, so it has to come from the
// start itself.
TEST_F(CombinatorTest, AnEmptyListSucceedsAtOnce) {
    EXPECT_TRUE(Outcome(std::make_shared<SequentialTask<>>(std::vector<TaskPtr<>>())).succeeded());
    EXPECT_TRUE(Outcome(std::make_shared<ParallelTask<>>(std::vector<TaskPtr<>>())).succeeded());
    EXPECT_EQ(Outcome(Tasks::map(Numbers(), value)).value(), Numbers());
}

TEST_F(CombinatorTest, ResultsStandAtTheirTasksPositionsWhateverTheOrderOfCompletion) {
    const Outcome parallel(std::make_shared<ParallelTask<int>>(all));
    const Outcome pair(std::make_shared<NUpletParallelTask<int, int>>(b, c));
    const Outcome mapped(Tasks::continueWithMap(Tasks::create([] {
                                                    return Numbers{0, 1, 2};
                                                }),
                                                [&](int i) { return all[i]; }));
    // The tasks finish as c, a, b. All three combinators include b, so none may report before it,
    // and the results must still read 1, 2, 3.
    c->succeed(3);
    a->succeed(1);
    EXPECT_FALSE(parallel.reported() || pair.reported() || mapped.reported());
    b->succeed(2);
    EXPECT_EQ(parallel.value(), (Numbers{1, 2, 3}));
    EXPECT_EQ(mapped.value(), (Numbers{1, 2, 3}));
    EXPECT_EQ((Numbers{pair.value().value1, pair.value().value2}), (Numbers{2, 3}));
}

TEST_F(CombinatorTest, ParallelTasksReportOneFailureAndAMappingEachOne) {
    const Outcome parallel(std::make_shared<ParallelTask<int>>(all));
    const Outcome failedEarly(std::make_shared<ParallelTask<int>>(std::vector{failing(), all[0], all[1]}));
    const Outcome pair(std::make_shared<NUpletParallelTask<int, int>>(a, b));
    const Outcome mapped(Tasks::map(all, [](const TaskPtr<int>& task) { return task; }));
    a->fail("first");
    b->fail("second");
    c->succeed(3);
    // Two of the tasks in all fail. The parallel task and the pair pass on one failure, the
    // mapping both, and the list with a task that fails during the start reports two of its three.
    EXPECT_EQ((Numbers{parallel.failures(), failedEarly.failures(), pair.failures(), mapped.failures()}),
              (Numbers{1, 2, 1, 2}));
    EXPECT_FALSE(parallel.succeeded() || pair.succeeded() || mapped.succeeded());
}

TEST_F(CombinatorTest, AMappingFailsWhenAnElementCannotBeMadeOrStartedButNotWhenItsListenerThrows) {
    const auto unmade = []() -> TaskPtr<int> { throw core::Error("broken"); };
    // The first element is made normally and the function throws for the second, which must
    // surface as a failure of the mapping and not as an exception from start.
    EXPECT_EQ(Outcome(Tasks::map(Numbers{1, 2}, [&](int n) { return n == 1 ? value(n) : unmade(); })).error(),
              "broken");
    // Here the function returns a task, and the throw comes only when that task is started.
    EXPECT_EQ(Outcome(Tasks::map(Numbers{1}, [&](int) { return Tasks::create(unmade); })).error(), "broken");

    const auto mapping = Tasks::map(Numbers{1}, value);
    mapping->success.add([] { throw core::Error("listener"); });
    // The listener throws while the mapping is reporting its success. Taking that for a failure of
    // an element would make the mapping report twice, so the exception goes to the log instead.
    EXPECT_FALSE(Outcome(mapping).failed());
    EXPECT_EQ(console.take("listener"), 1);
}

TEST_F(CombinatorTest, RetriesUntilASuccessOrTheLastAttempt) {
    const auto retry = std::make_shared<RetryTask<int>>(failing(), 3);
    EXPECT_EQ(core::describe(Outcome(retry).exception()), "core.Error: Failure after 3 tries ---> core.Error: broken");
    // Three tries log two lines: the last failure is not logged but becomes the inner exception of
    // the one reported.
    EXPECT_EQ(console.take("Failed to execute task halcyra.async.typed.SyncTask<int> on try"), 2);
    EXPECT_EQ(Outcome(retry).error(), "Failure after 3 tries");
    // Another start gets no fresh tries: it fails with the same message and logs nothing more.
    EXPECT_EQ(console.take("Failed to execute"), 0);

    const Outcome second(std::make_shared<RetryTask<int>>(a, 2));
    // The first failure makes the retry start a again within this call, so the success on the next
    // line already answers the second try.
    a->fail("once");
    a->succeed(7);
    EXPECT_EQ(console.take("on try 1"), 1);
    EXPECT_EQ(second.value(), 7);
    EXPECT_FALSE(second.failed());
}

TEST_F(CombinatorTest, AlternativesAreMadeOnlyAsNeededAndFailWithoutAnException) {
    using Factories = std::vector<PriotizedTask<int>::Factory>;
    // Throws if called, which shows that the factories after the first success are left alone.
    const auto unneeded = []() -> TaskPtr<int> { throw core::Error("unneeded"); };
    const Factories factories{failing, [] { return value(2); }, unneeded};
    EXPECT_EQ(Outcome(std::make_shared<PriotizedTask<int>>(factories)).value(), 2);

    const Outcome none(std::make_shared<PriotizedTask<int>>(Factories{failing, failing}));
    EXPECT_EQ(none.failures(), 1);
    // Listeners to this failure must be ready for a null exception.
    EXPECT_EQ(none.exception(), nullptr);
}

TEST_F(CombinatorTest, AGuardSharesOneRunAndRefusesAnotherUntilItIsReset) {
    const auto guard = std::make_shared<LifeCycleTask<int>>(a);
    // The second start joins the run in progress: a is started once and both outcomes hear its
    // failure.
    const Outcome first(guard), second(guard);
    EXPECT_THROW(guard->continueWith([] {}), core::InvalidOperationError);
    a->fail("broken");
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(first.error() + second.error(), "brokenbroken");
    EXPECT_EQ(console.take("Task execution failed : core.Error: broken"), 1);
    // A finished guard stays closed until reset, even after a failure.
    EXPECT_THROW(guard->start(), core::InvalidOperationError);

    guard->reset();
    guard->start();
    // Resetting during a run cuts the guard off from it, so the success that follows is not passed
    // on.
    guard->reset();
    a->succeed(1);
    EXPECT_EQ(a->starts, 2);
    EXPECT_FALSE(first.succeeded());
}

TEST_F(CombinatorTest, AGuardIsContinuedInPlaceOnlyWithoutResults) {
    int runs = 0;
    const auto guard = std::make_shared<LifeCycleTask<>>(std::make_shared<DummyTask>());
    // Without a result the type stays the same, so the action is added to this very guard and no
    // new task is made.
    EXPECT_EQ(guard->continueWith([&] { ++runs; }), guard);
    // The guard's action makes runs 1, the first function returns it and the second adds 1. The
    // direct start afterwards runs the action again.
    EXPECT_EQ(Outcome(guard->continueWith([&] { return runs; })->continueWith([](int n) { return n + 1; })).value(), 2);
    guard->start();
    EXPECT_EQ(runs, 2);
}

TEST_F(CombinatorTest, AUniqueTaskIsSharedUntilItReportsAndThenFreed) {
    UniqueTaskGenerator<int> generator([&] { return a; });
    // Held weakly so that the test does not keep the task alive itself. The generator has to hold
    // it until it reports and then let go.
    const std::weak_ptr<AnyTask> shared = generator.GetTask();
    const Outcome first(Tasks::toUntype(generator.GetTask()));
    const Outcome second(generator.GetTask());
    EXPECT_EQ(a->starts, 1);
    a->succeed(5);
    EXPECT_EQ(first.successes() + second.successes(), 2);
    EXPECT_TRUE(shared.expired());

    const Outcome failed(generator.GetTask());
    a->fail("broken");
    EXPECT_EQ(failed.error(), "broken");
    generator.GetTask()->start();
    // Once the shared task has failed, the next one runs a anew: one start for the success, one
    // for the failure and one now.
    EXPECT_EQ(a->starts, 3);
}

TEST_F(CombinatorTest, ACachedValueIsFetchedOnceUnlessThatFailsOrItIsInvalidated) {
    console.allow("Task execution failed");
    TaskPtr<int> fetch;
    // Reads fetch at each call, so the test can change the provider between fetches. While it is
    // empty the provider throws, and that becomes a failure of the task which is not cached.
    AsyncCachedValue<int> cached([&] { return fetch ? fetch : throw core::Error("no provider"); });
    EXPECT_EQ(Outcome(cached.getValueAsync()).error(), "no provider");

    fetch = a;
    const Outcome first(cached.getValueAsync()), second(cached.getValueAsync());
    a->succeed(1);
    // Two callers share the fetch in progress and the third gets the kept value: 1 + 1 + 1 from a
    // single start of a.
    EXPECT_EQ(first.value() + second.value() + Outcome(cached.getValueAsync()).value(), 3);
    EXPECT_EQ(a->starts, 1);

    const auto takenBefore = cached.getValueAsync();
    cached.invalidate();
    fetch = value(2);
    // The task looks for the cached value when it starts and not when it is handed out, so after
    // the invalidation it fetches 2.
    EXPECT_EQ(Outcome(takenBefore).value(), 2);
    fetch = value(3);
    // What the older task fetched is not kept for later callers, so this one fetches again and
    // gets 3.
    EXPECT_EQ(Outcome(cached.getValueAsync()).value(), 3);
}

}  // namespace
}  // namespace halcyra::async
