#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/console.h"

namespace support {

/// Records the engine console, from any thread. A warning, error or exception that the test has neither taken nor
/// allowed by the time the watcher goes fails the test.
class ConsoleWatcher {
public:
    ConsoleWatcher();
    ~ConsoleWatcher();

    /// Takes out the messages that contain `text` and tells how many there were: `EXPECT_EQ(console.take("..."), 1)`.
    int take(std::string_view text);
    /// Takes out every message.
    std::vector<engine::console::Message> takeAll();
    /// Messages that contain `text` may come, now or later, without failing the test.
    void allow(std::string text);

private:
    void record(const engine::console::Message& message);

    std::mutex _mutex;
    std::vector<engine::console::Message> _messages;
    std::vector<std::string> _allowed;
};

}  // namespace support
