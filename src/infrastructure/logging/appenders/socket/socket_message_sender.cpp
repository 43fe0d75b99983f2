/*
 * Hands texts from the threads that log to the one that sends. Callers only append to a locked
 * queue; in each frame the updater on the scene object calls `update`, and the current state
 * decides whether to take a message out. States replace each other through `setState`, often from
 * inside their own methods.
 */
#include "infrastructure/logging/appenders/socket/socket_message_sender.h"

#include "core/type_name.h"
#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/scene/scene_object.h"
#include "infrastructure/logging/appenders/socket/socket_states.h"

namespace halcyra::logging::appenders::socket {

SocketMessageSender::SocketMessageSender(std::string serverUrl, core::Encoding encoding)
    : _serverUrl(std::move(serverUrl)),
      _state(std::make_shared<SocketDisconnectedState>(*this)),
      _encoding(std::move(encoding)) {}

void SocketMessageSender::connect() {
    if (!_sceneObject) {
        _sceneObject = engine::Engine::current().root().addChild("SocketMessageSender");
        // The updater shares ownership, so the sender must itself be held by a shared_ptr before
        // `connect` is called.
        _sceneObject->add<SocketUpdater>(shared_from_this());
    }
    state()->connect();
}

void SocketMessageSender::sendMessage(std::string text) {
    const std::lock_guard lock(_queueMutex);
    if (_messagesToSend.size() == QUEUE_CAPACITY) _messagesToSend.pop_front();
    _messagesToSend.push_back(std::move(text));
}

std::optional<std::string> SocketMessageSender::takeMessage() {
    std::unique_lock lock(_queueMutex);
    if (_messagesToSend.empty()) return std::nullopt;
    const std::string text = std::move(_messagesToSend.front());
    _messagesToSend.pop_front();
    // Encoding needs only the local text, so threads that log need not wait for it.
    lock.unlock();
    return _encoding.bytesOf(text);
}

void SocketMessageSender::update() {
    state()->update();
}

void SocketMessageSender::close() {
    state()->close();
    if (_sceneObject) engine::destroy(*_sceneObject);
}

void SocketMessageSender::setState(std::shared_ptr<SocketState> state) {
    SocketState& next = core::required(state, "The socket's state");
    engine::console::log("changing socket state : " + core::typeName(typeid(next)));
    _state = state;
    // Comes after the assignment because `enter` may call `setState` again, as a failed connection
    // does, and that later state must stay.
    next.enter();
}

}  // namespace halcyra::logging::appenders::socket
