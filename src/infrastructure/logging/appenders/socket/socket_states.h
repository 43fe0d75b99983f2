#pragma once

#include <string>

#include "infrastructure/logging/file_descriptor.h"

/// The life of a sender's connection. The socket never blocks; each frame's `update` does what it allows by then.
namespace halcyra::logging::appenders::socket {

class SocketMessageSender;

class SocketState {
public:
    explicit SocketState(SocketMessageSender& sender) : _socketMessageSender(sender) {}
    virtual ~SocketState() = default;

    virtual void connect() {}
    virtual void close() {}
    virtual void enter() {}
    virtual void update() {}

protected:
    SocketMessageSender& sender() const { return _socketMessageSender; }
    void disconnect();

private:
    SocketMessageSender& _socketMessageSender;
};

class SocketDisconnectedState final : public SocketState {
public:
    using SocketState::SocketState;

    void connect() override;
};

class SocketConnectingState final : public SocketState {
public:
    using SocketState::SocketState;

    void close() override { disconnect(); }
    void enter() override;
    void update() override;

private:
    void giveUp(const core::Error& error);

    FileDescriptor _socket;
};

class SocketConnectedState final : public SocketState {
public:
    SocketConnectedState(SocketMessageSender& sender, FileDescriptor socket)
        : SocketState(sender), _socket(std::move(socket)) {}

    /// Throws InvalidOperationError.
    void connect() override;
    void close() override;
    void enter() override;
    void update() override;

private:
    FileDescriptor _socket;
    std::string _unsent;  ///< What the socket has not yet taken of the present message.
};

}  // namespace halcyra::logging::appenders::socket
