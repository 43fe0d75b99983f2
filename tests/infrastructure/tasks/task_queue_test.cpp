/*
 * Checks a queue that starts tasks frame by frame, and the start-up service that hands its tasks
 * to that queue and announces when they are done. Tasks leave letters in a shared trace, which
 * shows which of them have started and in what order. Tasks ended by hand hold the queue up for as
 * long as a test needs.
 */
#include "async/tasks.h"
#include "infrastructure/tasks/default_startup_task_executor_service.h"
#include "infrastructure/tasks/distributed_task_executor_service.h"
#include "support/engine_test.h"
#include "support/task_outcome.h"

namespace kav::services::task {
namespace {

using halcyra::async::TaskPtr;
using halcyra::async::Tasks;
using support::manualTask;

class TaskQueueTest : public support::EngineTest {
protected:
    TaskQueueTest() {
        startup.startupDone.add([this] { ++startupsDone; });
    }

    // The letter is added when the task starts, not when it is created.
    TaskPtr<> noting(char letter) {
        return Tasks::create([this, letter] { trace += letter; });
    }

    DistributedTaskExecutorService& queue = root().addChild().add<DistributedTaskExecutorService>();
    // Borrows the queue, which must therefore stay declared above it.
    DefaultStartupTaskExecutorService startup{engine::lend(queue)};
    int startupsDone = 0;
    std::string trace;
};

TEST_F(TaskQueueTest, StartsOneTaskAFrameInOrderAndNoneWhileOneRuns) {
    const auto slow = manualTask<int>();
    queue.execute(noting('a'), "a");
    queue.execute(noting('b'), "b");
    queue.execute(slow, "slow");
    queue.execute(noting('c'), "c");
    runFrames();
    EXPECT_EQ(trace, "a");
    runFrames(10);
    EXPECT_EQ(trace, "ab");
    // Just c is pending, since the running task no longer counts.
    EXPECT_EQ(startup.pendingTaskCount(), 1);
    slow->succeed(1);
    // Ending a task does not start the next one, which waits for a frame.
    EXPECT_EQ(trace, "ab");
    runFrames();
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(startupsDone, 0);
}

TEST_F(TaskQueueTest, TellsHowLongTheStartTookNotTheTask) {
    queue.execute(Tasks::create([this] {
                      // The clock moves by 30.5 ms during the start, and the task returned never
                      // ends, so the time logged can come from the start alone.
                      clock->advance(0.0305);
                      return manualTask();
                  }),
                  "Borders");
    runFrames();
    EXPECT_EQ(console.take("Task Borders finished : 30ms"), 1);
}

TEST_F(TaskQueueTest, StartUpIsDoneWheneverItsLastTaskEndsHoweverItEnds) {
    const auto failing = manualTask();
    startup.execute(noting('a'), "succeeds");
    startup.execute(Tasks::create([]() -> TaskPtr<int> { throw core::Error("no task"); }), "throws");
    startup.execute(failing, "fails");
    runFrames(5);
    EXPECT_EQ(console.take("Task execution failed"), 1);
    // The thrown error has finished the second task, but the third is still running.
    EXPECT_EQ(startupsDone, 0);
    failing->fail("broken");
    EXPECT_EQ(console.take("Task execution failed"), 1);
    EXPECT_EQ(startupsDone, 1);

    startup.execute(noting('b'), "later");
    runFrames();
    EXPECT_EQ(trace, "ab");
    // Done is announced again whenever a later task empties the list.
    EXPECT_EQ(startupsDone, 2);
}

TEST_F(TaskQueueTest, AListenerThatThrowsInsideTheStartDoesNotStopTheQueue) {
    startup.startupDone.add([] { throw core::Error("listener"); });
    startup.execute(noting('a'), "a");
    queue.execute(noting('b'), "b");
    runFrames(2);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(console.take("Task execution failed"), 1);
    // The counting listener was added first, in the fixture, so it ran before the other one threw.
    EXPECT_EQ(startupsDone, 1);
}

}  // namespace
}  // namespace kav::services::task
