/*
 * Builds the small tasks that need no template: an empty success, a text made optional, and a text
 * checked on its way.
 */
#include "services/content/task_building.h"

namespace kav::services {

TaskPtr<> succeeded() {
    return std::make_shared<halcyra::async::DummyTask>();
}

TextTask asTextTask(TaskPtr<std::string> task) {
    return Tasks::continueWith(std::move(task), [](const std::string& text) { return model::OptionalText(text); });
}

TextTask checked(TextTask task, void (*check)(std::string_view text)) {
    return Tasks::continueWith(std::move(task), [check](const model::OptionalText& text) {
        // An absent text throws before the check runs; either exception fails the task.
        check(core::required(text, "The document"));
        return text;
    });
}

}  // namespace kav::services
