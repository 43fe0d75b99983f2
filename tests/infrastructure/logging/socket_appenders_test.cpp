/*
 * Connects the socket appenders to a real socket on this machine and compares the bytes that
 * arrive. Logging only queues a message; sending happens as the engine's frames run, so a test
 * logs first and then runs frames until the Viewer has what it expects. The Viewer reads without
 * blocking because both ends live in the same process and mostly on the same thread.
 */
#include "infrastructure/logging/appenders/socket_appenders.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "infrastructure/logging/appenders/socket/socket_message_sender.h"
#include "infrastructure/logging/file_descriptor.h"
#include "support/engine_test.h"

namespace halcyra::logging::appenders {
namespace {

/// A port on loopback that never blocks.
class Viewer {
public:
    explicit Viewer(int type = SOCK_STREAM) : _type(type), _port(::socket(AF_INET, type | SOCK_NONBLOCK, 0)) {
        // The port is left at 0, so the system picks a free one. getsockname then writes the
        // choice back into the address, and the url is built from that.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_port.get(), generic, size) != 0 || getsockname(_port.get(), generic, &size) != 0)
            throw systemError("Cannot bind");
        url = fmt::format("{}://127.0.0.1:{}", type == SOCK_STREAM ? "tcp" : "udp", ntohs(address.sin_port));
    }

    // Kept apart from the constructor so that a test can have a port that is bound but refuses
    // connections.
    void listen() { ::listen(_port.get(), 1); }

    /// All that has arrived so far.
    const std::string& received() {
        // With no connection waiting, accept fails at once, _peer stays empty and the next call
        // tries again.
        if (_type == SOCK_STREAM && !_peer) _peer = FileDescriptor(accept(_port.get(), nullptr, nullptr));
        const int source = _type == SOCK_STREAM ? _peer.get() : _port.get();
        char block[1 << 16];
        // MSG_DONTWAIT is needed because on Linux an accepted socket does not inherit the
        // non-blocking mode of its port. The block is large enough for any UDP datagram, which
        // recv would otherwise cut short. The loop ends when nothing is waiting or the peer has
        // closed.
        for (ssize_t count = 0; (count = recv(source, block, sizeof block, MSG_DONTWAIT)) > 0;)
            _received.append(block, count);
        return _received;
    }

    void hangUp() { _peer = FileDescriptor(); }

    std::string url;

private:
    int _type;
    FileDescriptor _port;
    FileDescriptor _peer;
    std::string _received;
};

class SocketAppendersTest : public support::EngineTest {
protected:
    SocketAppendersTest() { viewer.listen(); }

    static void start(SocketAppender& appender, const std::string& url) {
        appender.setAddress(url);
        appender.init();
    }

    void log(const std::string& message) { basic.Append({common::LogLevel::INFO, 0, "a.B", message}); }

    bool runUntilConsoleSays(std::string_view text) {
        return runUntil([&] { return console.take(text) == 1; });
    }

    // Waits for the length and then compares the content, so wrong or surplus bytes fail the test
    // instead of being waited out.
    bool arrives(Viewer& at, const std::string& expected) {
        return runUntil([&] { return at.received().size() >= expected.size(); }) && at.received() == expected;
    }

    Viewer viewer;
    BasicSocketAppender basic;
};

TEST_F(SocketAppendersTest, SendsOneLineAFrameAndClosesWithTheEngine) {
    start(basic, viewer.url);
    log("one");
    log("two");
    EXPECT_EQ(console.take("changing socket state : halcyra.logging.appenders.socket.SocketConnectingState"), 1);
    ASSERT_TRUE(runUntilConsoleSays("Start socket run thread"));

    // A single frame sends a single message: "two" stays queued until arrives runs more frames.
    runFrames();
    while (viewer.received().empty()) std::this_thread::yield();
    EXPECT_EQ(viewer.received(), "one\n");
    EXPECT_TRUE(arrives(viewer, "one\ntwo\n"));

    shutDown();
    EXPECT_EQ(console.take("socket closed"), 1);
    // With the engine gone there is nothing left to send this; the call just has to return.
    log("after the engine");
}

TEST_F(SocketAppendersTest, SendsDatagramsInTheChosenEncoding) {
    Viewer datagrams(SOCK_DGRAM);
    basic.setEncoding("utf-16");
    start(basic, datagrams.url);
    log("é");
    // UTF-16 with the low byte first and no byte order mark. The length is given because the text
    // contains zero bytes, at which a plain literal would end.
    EXPECT_TRUE(arrives(datagrams, std::string("\xE9\0\n\0", 4)));
}

TEST_F(SocketAppendersTest, SendsEscapedXmlEvents) {
    ChainsawSocketAppender events;
    start(events, viewer.url);
    events.Append({common::LogLevel::INFO, 2000, "a.B<\"C\">", "x & </y>\x01"});
    // A message containing "return=http" loses what stands before it and gets dots at its end. In
    // the other two events the control character, which XML does not allow, becomes a question
    // mark, and a line break stays as it is, since the closing tag marks the end of an event.
    events.Append({common::LogLevel::WARN, 1, "a", "login at return=http {0}", {"x"}, nullptr});
    events.Append({common::LogLevel::INFO, 3, "a", "two\nlines"});
    EXPECT_TRUE(arrives(viewer, R"(<log4j:event logger="a.B&lt;&quot;C&quot;&gt;" level="INFO" timestamp="2000">)"
                                "<log4j:message>x &amp; &lt;/y&gt;?</log4j:message></log4j:event>"
                                R"(<log4j:event logger="a" level="WARN" timestamp="1">)"
                                "<log4j:message>return=http x ...</log4j:message></log4j:event>"
                                R"(<log4j:event logger="a" level="INFO" timestamp="3">)"
                                "<log4j:message>two\nlines</log4j:message></log4j:event>"))
        << viewer.received();
}

TEST_F(SocketAppendersTest, WarnsOnceWhenItCannotConnect) {
    const Viewer deaf;
    // Three ways to fail: a port where nobody listens, an address without a port, and a port above
    // 65535.
    for (const std::string& url : {deaf.url, std::string("tcp://127.0.0.1"), std::string("tcp://127.0.0.1:70000")}) {
        start(basic, url);
        log("never sent");
        EXPECT_TRUE(runUntilConsoleSays("Unable to connect socket : ")) << url;
        // A warning repeated in these frames would still be waiting when the next address is tried
        // and would spoil its count of one.
        runFrames(5);
    }
}

TEST_F(SocketAppendersTest, AMessageTooLargeForTheSocketArrivesWholeBeforeTheNext) {
    std::string large;
    // Running numbers make a lost, repeated or swapped piece visible, which a single repeated
    // letter would hide.
    for (int i = 0; large.size() < 12'000'000; ++i) large += std::to_string(i);
    start(basic, viewer.url);
    log(large);
    log("next");
    // Nobody reads during these frames, so the socket's buffers fill up with part of the message
    // sent. The rest has to be kept and go out before "next".
    runFrames(10);
    EXPECT_TRUE(arrives(viewer, large + "\nnext\n"));
}

TEST_F(SocketAppendersTest, SurvivesAPeerThatHangsUp) {
    start(basic, viewer.url);
    log("hello");
    ASSERT_TRUE(arrives(viewer, "hello\n"));
    viewer.hangUp();
    // After the peer closes, TCP usually still accepts a first write and reports the break on a
    // later one, so a message is logged at each check. On POSIX systems such a write can also
    // raise SIGPIPE, which ends the process unless it is suppressed.
    EXPECT_TRUE(runUntil([&] {
        log("anybody there?");
        return console.take("SocketDisconnectedState") == 1;
    }));
}

TEST_F(SocketAppendersTest, AFullQueueDropsItsOldestMessages) {
    start(basic, viewer.url);
    std::string kept;
    // No frame runs in this loop, so nothing leaves the queue. The five messages beyond its
    // capacity push out 0 to 4, and the first to arrive is "5".
    for (size_t i = 0; i < socket::SocketMessageSender::QUEUE_CAPACITY + 5; ++i) {
        log(std::to_string(i));
        if (i >= 5) kept += std::to_string(i) + '\n';
    }
    EXPECT_TRUE(arrives(viewer, kept));
}

TEST_F(SocketAppendersTest, MessagesOfAWorkerThreadArriveOnceAndInOrder) {
    start(basic, viewer.url);
    std::string expected;
    for (int i = 0; i < 2000; ++i) expected += std::to_string(i) + '\n';
    // The worker logs while this thread runs the frames that send, so the queue is filled and
    // emptied at the same time. It is declared after what it uses and is therefore joined before
    // any of that is destroyed.
    const std::jthread worker([&] {
        for (int i = 0; i < 2000; ++i) log(std::to_string(i));
    });
    EXPECT_TRUE(arrives(viewer, expected));
}

}  // namespace
}  // namespace halcyra::logging::appenders
