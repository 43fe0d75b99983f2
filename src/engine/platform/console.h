#pragma once

#include <exception>
#include <string>

#include "core/event.h"

/// The engine console. It needs no running engine and is safe from any thread.
namespace engine::console {

enum class Severity { Log, Warning, Error, Exception };

struct Message {
    Severity severity;
    std::string text;
};

void log(std::string text);
void warning(std::string text);
void error(std::string text);
void exception(const std::exception_ptr& exception);

/// Raised on the writing thread. While nobody listens, messages go to standard error.
core::Event<const Message&>& written();

/// Runs `action`; an exception that leaves it goes to the console.
template <class Action>
void guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        exception(std::current_exception());
    }
}

}  // namespace engine::console
