/*
 * Looks up a console's inbox once, at construction, so that logging later touches only the inbox
 * and not the scene.
 */
#include "infrastructure/logging/appenders/ui_text_appender.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "infrastructure/logging/appenders/ui_console_controller.h"

namespace halcyra::logging::appenders {

UITextAppender::UITextAppender() {
    if (!engine::Engine::exists()) return;
    if (const auto* console = engine::Engine::current().root().findInChildren<UIConsoleController>())
        _console = console->inbox();
}

void UITextAppender::Append(const common::LogEntry& entry) {
    // The locked pointer keeps the inbox alive until the post is done.
    if (const auto console = _console.lock()) console->post(entry.message());
}

}  // namespace halcyra::logging::appenders
