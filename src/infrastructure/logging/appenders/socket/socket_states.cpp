/*
 * Moves a connection through its states, each replacing itself by way of the sender. A
 * disconnected state waits for `connect`; the connecting one starts a non-blocking connection in
 * `enter` and asks after it in each `update`; the connected one takes over the socket and drains
 * the sender's queue. Failure at any point leads back to the disconnected state, which starts no
 * new attempt by itself.
 */
#include "infrastructure/logging/appenders/socket/socket_states.h"

#include <netdb.h>
#include <poll.h>
#include <re2/re2.h>
#include <sys/socket.h>

#include "core/text.h"
#include "engine/platform/console.h"
#include "infrastructure/logging/appenders/socket/socket_message_sender.h"

namespace halcyra::logging::appenders::socket {

namespace {

using Peer = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Peer resolve(const std::string& url) {
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;
    if (!RE2::FullMatch(core::trim(url), R"(([\w+.-]+)://([^/:?#]+):(\d+)(?:[/?#].*)?)", &scheme, &host, &port))
        throw core::FormatError("'" + url + "' is not of the form scheme://host:port");

    // Only IPv4 addresses are asked for, and each scheme other than "udp" means a stream.
    const addrinfo wanted{.ai_family = AF_INET,
                          .ai_socktype = core::equalsIgnoringCase(scheme, "udp") ? SOCK_DGRAM : SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found))
        throw core::IoError(url + " : " + gai_strerror(error));
    return {found, &freeaddrinfo};
}

FileDescriptor beginConnecting(const std::string& url) {
    const Peer peer = resolve(url);
    FileDescriptor socket(::socket(peer->ai_family, peer->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // EINPROGRESS is the usual answer of a non-blocking stream socket: the outcome comes later, in
    // `SocketConnectingState::update`.
    if (!socket || (::connect(socket.get(), peer->ai_addr, peer->ai_addrlen) != 0 && errno != EINPROGRESS))
        throw systemError(url);
    return socket;
}

}  // namespace

void SocketState::disconnect() {
    sender().setState(std::make_shared<SocketDisconnectedState>(sender()));
}

void SocketDisconnectedState::connect() {
    sender().setState(std::make_shared<SocketConnectingState>(sender()));
}

void SocketConnectingState::enter() {
    try {
        _socket = beginConnecting(sender().serverUrl());
    } catch (const core::Error& error) {
        giveUp(error);
    }
}

void SocketConnectingState::update() {
    pollfd writable{.fd = _socket.get(), .events = POLLOUT};
    // The zero timeout returns at once; while the outcome is open, the next frame asks again.
    if (poll(&writable, 1, 0) <= 0) return;

    int error = 0;
    socklen_t size = sizeof error;
    // A socket also counts as ready when its connection has failed, so only SO_ERROR tells success
    // from failure.
    if (getsockopt(_socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error)
        giveUp(systemError(sender().serverUrl(), error));
    else
        sender().setState(std::make_shared<SocketConnectedState>(sender(), std::move(_socket)));
}

void SocketConnectingState::giveUp(const core::Error& error) {
    engine::console::warning(std::string("Unable to connect socket : ") + error.what());
    disconnect();
}

void SocketConnectedState::connect() {
    throw core::InvalidOperationError("The socket is connected already");
}

void SocketConnectedState::close() {
    // Move assignment swaps, so the temporary receives the old number and closes it at the end of
    // this statement.
    _socket = FileDescriptor();
    engine::console::log("socket closed");
    disconnect();
}

void SocketConnectedState::enter() {
    engine::console::log("Start socket run thread");
}

void SocketConnectedState::update() {
    // A new message is taken only when the last one has gone out whole. If the socket accepts 4 of
    // 10 bytes, the other 6 wait here for the next frame.
    if (_unsent.empty()) _unsent = sender().takeMessage().value_or("");
    if (_unsent.empty()) return;

    // Without the flag, a peer that has closed would end the whole process with SIGPIPE.
    const ssize_t sent = send(_socket.get(), _unsent.data(), _unsent.size(), MSG_NOSIGNAL);
    // A full buffer or an interrupted call leaves the text for the next frame. Other errors drop
    // the connection together with the rest of this message.
    if (sent >= 0)
        _unsent.erase(0, sent);
    else if (errno != EAGAIN && errno != EINTR)
        disconnect();
}

}  // namespace halcyra::logging::appenders::socket
