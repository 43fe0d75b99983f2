/*
 * Formats entries on the calling thread and leaves the text with a `SocketMessageSender`, which
 * sends it later. The two appenders differ in what they do to the entry before the shared `send`.
 */
#include "infrastructure/logging/appenders/socket_appenders.h"

#include "infrastructure/logging/appenders/socket/socket_message_sender.h"

namespace halcyra::logging::appenders {

using common::LogEntry;

namespace {

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Works byte by byte. The cast keeps bytes of 128 and above, as in UTF-8 sequences, from
    // counting as negative and becoming '?'.
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\t':
            case '\n':
            case '\r': escaped += character; break;
            // XML has no way of writing the other control characters.
            default: escaped += static_cast<unsigned char>(character) < ' ' ? '?' : character;
        }
    }
    return escaped;
}

}  // namespace

void SocketAppender::init() {
    _socket = std::make_shared<socket::SocketMessageSender>(_address, core::Encoding(_encoding));
    _socket->connect();
}

void SocketAppender::send(std::string message) {
    if (_socket) _socket->sendMessage(std::move(message));
}

void BasicSocketAppender::Append(const LogEntry& entry) {
    // A TCP stream keeps no message boundaries, so the line break marks where an entry ends.
    send(_layout.formatLogEntry(entry) + '\n');
}

void ChainsawSocketAppender::Append(const LogEntry& entry) {
    std::string message = entry.message();
    // Text before the marker is cut: "go return=https" becomes "return=https ...".
    if (const size_t start = message.find("return=http"); start != std::string::npos)
        message = message.substr(start) + " ...";
    // The layout inserts values unchanged, so they are escaped here, after the cut.
    send(_layout.formatLogEntry(
        LogEntry(entry.logLevel, entry.timestamp, escapeXml(entry.category), escapeXml(message), entry.exception)));
}

}  // namespace halcyra::logging::appenders
