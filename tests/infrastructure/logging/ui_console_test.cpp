/*
 * Drives a console view over real text, scrollbar and button objects and reads the results from
 * those objects. The fixture builds the hierarchy, hands its parts to the controller and runs
 * frames, so that each test starts with the console set up. Lines arrive either straight through
 * AddLine or through an appender, whose entries show up once frames have run. Expected texts are
 * the lines in view, so they depend on the height given in the constructor.
 */
#include <thread>

#include "engine/ui/anchoring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "infrastructure/logging/appenders/ui_console_controller.h"
#include "infrastructure/logging/appenders/ui_text_appender.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"

namespace halcyra::logging::appenders {
namespace {

using namespace engine;

/// A console with room for five lines.
class UIConsoleTest : public support::EngineTest {
protected:
    UIConsoleTest() {
        SceneObject& canvas = root().addRect();
        canvas.add<Canvas>();
        SceneObject& frame = canvas.addRect();
        panel = frame.addRect();
        text = panel->addRect().add<Text>();
        // Half a line to spare keeps the count at five whole lines, away from the border to four
        // or six.
        text->rect().setSizeDelta({300, 5.5f * (text->lineHeight() + 2)});
        scrollbar = panel->addRect().add<Scrollbar>({.value = 1});
        button = frame.addRect();
        button->add<Image>();
        view = frame.add<UIConsoleController>({._consolePanel = panel->rect(),
                                               ._textField = text,
                                               ._scrollbar = scrollbar,
                                               ._minScrollbarHandleSize = 0.3f,
                                               ._closeButton = button->add<Button>()});
        runFrames();
    }

    void addLines(int first, int last) {
        for (int line = first; line <= last; ++line) view->AddLine(std::to_string(line));
    }

    static common::LogEntry entry(const std::string& message) { return {common::LogLevel::INFO, 0, "test", message}; }

    Handle<SceneObject> panel;
    Handle<SceneObject> button;
    Handle<Text> text;
    Handle<Scrollbar> scrollbar;
    Handle<UIConsoleController> view;
};

TEST_F(UIConsoleTest, StartsHiddenAndIsToggledByItsButton) {
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(button->rect().pivot(), Vector2(1));
    // While the panel is hidden the button stands upside down, so its up vector points to -1.
    EXPECT_NEAR(button->rect().up().y, -1, 1e-5);

    support::tap(*button);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(button->rect().anchorMin(), Vector2(1, 0));

    support::tap(*button);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UIConsoleTest, FollowsTheNewestLinesUnlessScrolledBack) {
    view->AddLine("1\n2\n3");
    EXPECT_EQ(text->text(), "1\n2\n3");
    EXPECT_FALSE(scrollbar->object().activeSelf());

    addLines(4, 10);
    EXPECT_EQ(text->text(), "6\n7\n8\n9\n10");
    EXPECT_TRUE(scrollbar->object().activeSelf());
    // Five of ten lines are in view, hence 5 / 10.
    EXPECT_FLOAT_EQ(scrollbar->size(), 0.5f);

    scrollbar->setValue(0.5f);  // Two and a half lines down, and halves go to the even number.
    addLines(11, 25);
    EXPECT_EQ(text->text(), "3\n4\n5\n6\n7");
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.1f);
    // The true share, 5 / 25 = 0.2, is raised to the minimum handle size given in the fixture.
    EXPECT_FLOAT_EQ(scrollbar->size(), 0.3f);
}

TEST_F(UIConsoleTest, DropsTheOldestLinesBeyondItsLimit) {
    addLines(1, UIConsoleController::MOST_LINES + 2);
    scrollbar->setValue(0);
    EXPECT_EQ(text->text(), "3\n4\n5\n6\n7");
}

TEST_F(UIConsoleTest, AppenderFeedsItFromAnyThreadUntilItGoes) {
    UITextAppender appender;
    appender.Append(entry("main"));
    std::thread worker([&] { appender.Append(entry("worker")); });
    runFrames();
    worker.join();
    // Frames run during the worker's life may miss its entry, but those after the join cannot.
    runFrames();
    EXPECT_EQ(text->text(), "main\nworker");

    // The text object outlives the view, so it can show that later entries no longer reach it.
    destroy(*view);
    runFrames();
    appender.Append(entry("late"));
    UITextAppender().Append(entry("without a console"));
    runFrames();
    EXPECT_EQ(text->text(), "main\nworker");
}

}  // namespace
}  // namespace halcyra::logging::appenders
