/*
 * Collects console messages through a listener registered for the object's whole life, and judges
 * what is left over in the destructor. Taking a message removes it from that final check, while
 * allowing a text leaves the message stored and excuses it there.
 */
#include "support/console_watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/text.h"

namespace support {

using engine::console::Message;

ConsoleWatcher::ConsoleWatcher() {
    engine::console::written().add(this, &ConsoleWatcher::record);
}

ConsoleWatcher::~ConsoleWatcher() {
    // Unregistering comes first, because the console would otherwise keep calling an object that
    // is being destroyed.
    engine::console::written().removeAll(this);
    for (const Message& message : _messages) {
        // Allowed texts are matched only here, so allow() also excuses messages that came before
        // it.
        const auto allows = [&](const std::string& text) { return core::contains(message.text, text); };
        if (message.severity != engine::console::Severity::Log &&
            std::none_of(_allowed.begin(), _allowed.end(), allows))
            ADD_FAILURE() << "Unexpected in the console: " << message.text;
    }
}

int ConsoleWatcher::take(std::string_view text) {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(std::erase_if(_messages, [&](const Message& m) { return core::contains(m.text, text); }));
}

std::vector<Message> ConsoleWatcher::takeAll() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_messages, {});
}

void ConsoleWatcher::allow(std::string text) {
    _allowed.push_back(std::move(text));
}

void ConsoleWatcher::record(const Message& message) {
    const std::lock_guard lock(_mutex);
    _messages.push_back(message);
}

}  // namespace support
