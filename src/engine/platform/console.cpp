/*
 * Turns each text or exception into a message with a severity, then raises it to the listeners or,
 * when there are none, prints it to standard error.
 */
#include "engine/platform/console.h"

#include <cstdio>

#include "core/errors.h"

namespace engine::console {

namespace {

const char* prefixOf(Severity severity) {
    switch (severity) {
        case Severity::Warning: return "warning: ";
        case Severity::Error: return "error: ";
        case Severity::Exception: return "exception: ";
        // Plain log messages get no prefix.
        default: return "";
    }
}

void write(const Message& message) {
    // Listeners replace standard error rather than add to it, and they get the severity apart from
    // the text, without a prefix.
    if (written().hasListeners())
        written().raise(message);
    else
        std::fprintf(stderr, "%s%s\n", prefixOf(message.severity), message.text.c_str());
}

}  // namespace

void log(std::string text) {
    write({Severity::Log, std::move(text)});
}

void warning(std::string text) {
    write({Severity::Warning, std::move(text)});
}

void error(std::string text) {
    write({Severity::Error, std::move(text)});
}

void exception(const std::exception_ptr& exception) {
    write({Severity::Exception, core::describe(exception)});
}

// Created at the first call, so code that runs during static initialization can use it too.
core::Event<const Message&>& written() {
    // Never destroyed: other statics may still write while the program exits.
    static auto* const event = new core::Event<const Message&>();
    return *event;
}

}  // namespace engine::console
