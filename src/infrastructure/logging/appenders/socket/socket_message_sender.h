#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "core/encoding.h"
#include "engine/scene/component.h"

namespace halcyra::logging::appenders::socket {

class SocketState;

/// Queues texts from any thread and sends them to "tcp://host:port" or "udp://host:port", at most one in each frame.
/// It connects once, and never waits for the peer. All but `sendMessage` belongs to the main thread.
class SocketMessageSender : public std::enable_shared_from_this<SocketMessageSender> {
public:
    /// Beyond this the oldest messages are dropped.
    static constexpr size_t QUEUE_CAPACITY = 10'000;

    SocketMessageSender(std::string serverUrl, core::Encoding encoding);

    /// Adds the scene object that drives the sender, and keeps it alive, until `close`.
    /// An address that is ill-formed or cannot be reached gives one warning.
    void connect();
    void sendMessage(std::string text);
    void update();
    void close();

    // For the states.
    const std::string& serverUrl() const { return _serverUrl; }
    void setState(std::shared_ptr<SocketState> state);
    /// The oldest message, encoded.
    std::optional<std::string> takeMessage();

private:
    /// A copy, which keeps a state alive while it hands over to the next.
    std::shared_ptr<SocketState> state() const { return _state; }

    std::mutex _queueMutex;
    std::deque<std::string> _messagesToSend;
    std::string _serverUrl;
    std::shared_ptr<SocketState> _state;
    engine::Handle<engine::SceneObject> _sceneObject;
    core::Encoding _encoding;
};

/// Gives a sender its turn in each frame, and closes it when it goes.
class SocketUpdater final : public engine::Component {
public:
    explicit SocketUpdater(std::shared_ptr<SocketMessageSender> socket) : _socket(std::move(socket)) {}

private:
    void onFrame() override { _socket->update(); }
    void onDestroyed() override { _socket->close(); }

    std::shared_ptr<SocketMessageSender> _socket;
};

}  // namespace halcyra::logging::appenders::socket
