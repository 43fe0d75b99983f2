#pragma once

#include "infrastructure/logging/appenders/appender.h"

namespace halcyra::logging::appenders {

namespace socket {
class SocketMessageSender;
}

/// Sends entries to a log viewer on the network, one in each frame. Entries before `init` are dropped.
class SocketAppender : public Appender, public InitializableAppender {
public:
    /// "tcp://host:port" or "udp://host:port"
    void setAddress(std::string address) { _address = std::move(address); }
    void setEncoding(std::string encoding) { _encoding = std::move(encoding); }

    /// Begins to connect. Needs an engine; throws ArgumentError when there is no such encoding.
    void init() override;

protected:
    void send(std::string message);

private:
    std::string _address;
    std::string _encoding = "UTF-8";
    std::shared_ptr<socket::SocketMessageSender> _socket;
};

/// Sends lines of plain text.
class BasicSocketAppender final : public SocketAppender {
public:
    void setLayout(layout::Layout layout) { _layout = std::move(layout); }

    void Append(const common::LogEntry& entry) override;

private:
    layout::Layout _layout = layout::Layout::DEFAULT();
};

/// Sends XML events, with nothing between them.
class ChainsawSocketAppender final : public SocketAppender {
public:
    void Append(const common::LogEntry& entry) override;

private:
    // XML holds line breaks as they are.
    const layout::Layout _layout{R"(<log4j:event logger="${logger}" level="${level}" timestamp="${timestamp}">)"
                                 "<log4j:message>${message}</log4j:message></log4j:event>",
                                 layout::Layout::Values::AsTheyAre};
};

}  // namespace halcyra::logging::appenders
