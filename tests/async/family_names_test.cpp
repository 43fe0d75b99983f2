/*
 * Checks the names under which tasks describe themselves and write to the log, since logging rules
 * select tasks by patterns on those names. The first test compares the names directly. The second
 * sets up one rule for each family, makes a failing task of each kind run through the executor, a
 * guard and a retry, and compares what the two appenders recorded. A renamed or moved task class
 * would silently drop out of such rules.
 */
#include "async/life_cycle_task.h"
#include "async/retry_task.h"
#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "infrastructure/logging/logger_rule.h"
#include "infrastructure/logging/recording_appender.h"
#include "support/engine_test.h"

namespace halcyra::async {
namespace {

using logging::LogManager;
using logging::RecordingAppender;
using logging::Texts;

// The result type picks the family: void gives an untyped task, and int a typed one.
template <class T = void>
TaskPtr<T> failing() {
    return Tasks::create([]() -> T { throw core::Error("broken"); });
}

class FamilyNamesTest : public support::EngineTest {
protected:
    // The rules belong to LogManager and not to the test, so they would go on catching the lines
    // of later tests. The destructor also runs when an expectation has failed.
    ~FamilyNamesTest() override { LogManager::Reset(); }
};

TEST_F(FamilyNamesTest, ATaskIsNamedInTheFamilyOfItsResult) {
    struct Host : engine::Component {};
    auto& host = root().addChild().add<Host>();
    // The last two names lie directly under async or under links, so a rule for typed or untyped
    // tasks does not cover them.
    const std::pair<AnyTaskPtr, std::string> cases[] = {
        {std::make_shared<DummyTask>(), "halcyra.async.untyped.DummyTask"},
        {Tasks::create([] {}), "halcyra.async.untyped.SyncTask"},
        {Tasks::create([] { return std::string(); }), "halcyra.async.typed.SyncTask<string>"},
        {std::make_shared<LifeCycleTask<int>>(failing<int>()), "halcyra.async.typed.LifeCycleTask<int>"},
        {Tasks::continueWith(failing(), [] {}), "halcyra.async.links.LinkedUntypedTaskToAction"},
        {std::make_shared<RunOnUIThreadTask<>>(failing(), host), "halcyra.async.RunOnUIThreadTask<void>"},
    };
    for (const auto& [task, name] : cases) EXPECT_EQ(task->ToString(), name);
}

TEST_F(FamilyNamesTest, ARuleForEitherFamilyHearsTheFailuresOfItsTasks) {
    const auto untyped = RecordingAppender::add("untyped");
    const auto typed = RecordingAppender::add("typed");
    // The escaped dot before the family name matters, because "untyped" also ends in "typed". The
    // level has to be DEBUG for the line about the retry to come through.
    LogManager::AddRule({"", R"(^halcyra\.async\.untyped\.)", logging::LogLevel::DEBUG, {untyped}});
    LogManager::AddRule({"", R"(^halcyra\.async\.typed\.)", logging::LogLevel::DEBUG, {typed}});

    TaskExecutor::start(failing(), true);
    TaskExecutor::start(failing<int>(), true);
    for (const AnyTaskPtr& guard : {AnyTaskPtr(std::make_shared<LifeCycleTask<>>(failing())),
                                    AnyTaskPtr(std::make_shared<LifeCycleTask<int>>(failing<int>()))})
        guard->start();
    // Two tries give one line, for try 1; the second failure is the final one and is not logged as
    // a try.
    std::make_shared<RetryTask<>>(failing(), 2)->start();
    std::make_shared<RetryTask<int>>(failing<int>(), 2)->start();

    // The executor and the retry pass the exception along with the message, so its text follows
    // directly. The guard writes the exception into the message itself.
    EXPECT_EQ(untyped->take(), (Texts{"WARN Task execution failed : halcyra.async.untyped.SyncTaskbroken",
                                      "WARN Task execution failed : core.Error: broken",
                                      "DEBUG Failed to execute task halcyra.async.untyped.SyncTask on try 1broken"}));
    EXPECT_EQ(typed->take(), (Texts{"WARN Task execution failed : halcyra.async.typed.SyncTask<int>broken",
                                    "WARN Task execution failed : core.Error: broken",
                                    "DEBUG Failed to execute task halcyra.async.typed.SyncTask<int> on try 1broken"}));
}

}  // namespace
}  // namespace halcyra::async
