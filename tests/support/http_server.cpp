/*
 * Runs a real HTTP or HTTPS server on a loopback port, and offers ports that refuse or ignore
 * their clients. Requests arrive on the server's threads, where they are recorded and matched with
 * an answer under a mutex that the test's own calls share. The answer's delivery then decides how
 * the body is sent, including endless, slow and broken ways. Deliveries that wait or repeat watch
 * one shared future, which the destructor completes so that they end.
 */
#include "support/http_server.h"

#include <httplib.h>

#include <future>

#include "core/errors.h"

namespace support {

struct HttpServer::State {
    State(std::unique_ptr<httplib::Server> made, const std::string& scheme) : server(std::move(made)) {
        const auto handler = [this](const auto& request, auto& response) { handle(request, response); };
        server->Get(".*", handler).Post(".*", handler).set_keep_alive_timeout(1).set_tcp_nodelay(true);
        server->set_keep_alive_max_count(1000);
        // The port is bound before the thread starts, so that the origin is known and a failure
        // can be thrown from here.
        const int port = server->bind_to_any_port("127.0.0.1");
        if (port < 0) throw core::IoError("No free port");
        origin = scheme + "://127.0.0.1:" + std::to_string(port);
        // The constructor then waits until the server runs, so a client can connect at once and
        // stop() has a running loop to end.
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    ~State() {
        // Handlers that wait on `stopped` must be released first, or the server's thread could not
        // finish. That thread is the last member and so is destroyed, and thereby joined, before
        // the server and the data its handlers use.
        stopping.set_value();
        server->stop();
    }

    // Records every request, even one that gets a 404, before any answer is sent. The answer is
    // returned as a copy, so a slow delivery doesn't hold the lock and serve() can replace the
    // entry meanwhile.
    Answer answerTo(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method,
                            request.target,
                            {request.headers.begin(), request.headers.end()},
                            request.body,
                            request.remote_port});
        // The lookup ignores the query, which the recorded target keeps: "/a?x=1" is answered by
        // the entry for "/a".
        const auto found = answers.find(request.path);
        return found == answers.end() ? Answer{.status = 404} : found->second;
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        constexpr char BINARY[] = "application/octet-stream";  // Only text is compressed.
        const Answer answer = answerTo(request);
        // Waits two seconds, or less if the server is stopped meanwhile.
        if (answer.delivery == Delivery::Late) stopped.wait_for(std::chrono::seconds(2));
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        switch (answer.delivery) {
            case Delivery::Whole:
            case Delivery::Late: return response.set_content(answer.body, BINARY);
            case Delivery::Compressed: return response.set_content(answer.body, "text/plain");
            case Delivery::Chunked:
                // Content providers run after handle() has returned, so they capture the answer
                // and the future by value. Here the body is sent in one write, and done() marks
                // the end.
                return response.set_chunked_content_provider(BINARY, [answer](size_t, httplib::DataSink& sink) {
                    sink.write(answer.body.data(), answer.body.size());
                    sink.done();
                    return true;
                });
            case Delivery::Endless:
            case Delivery::EndlessChunked: {
                // Sends the body again at each call, until the server stops or the client can no
                // longer be written to.
                const auto again = [answer, stopped = stopped](httplib::DataSink& sink) {
                    return stopped.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
                           sink.write(answer.body.data(), answer.body.size());
                };
                // The plain form has to declare a length, here 10 GiB (10 times 2 to the power of
                // 30 bytes). The chunked form below declares none.
                if (answer.delivery == Delivery::Endless)
                    return response.set_content_provider(
                        size_t{10} << 30, BINARY,
                        [again](size_t, size_t, httplib::DataSink& sink) { return again(sink); });
                return response.set_chunked_content_provider(
                    BINARY, [again](size_t, httplib::DataSink& sink) { return again(sink); });
            }
            case Delivery::Trickled:
                return response.set_chunked_content_provider(
                    BINARY, [stopped = stopped](size_t, httplib::DataSink& sink) {
                        // The wait is both the pace and the check for the end: 200 blanks every
                        // 100 ms, about 2000 bytes a second, until the server stops.
                        const std::string piece(200, ' ');
                        return stopped.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout &&
                               sink.write(piece.data(), piece.size());
                    });
            case Delivery::CutShort:
            case Delivery::Stalled:
                return response.set_content_provider(
                    answer.body.size(), BINARY, [answer, stopped = stopped](size_t, size_t, httplib::DataSink& sink) {
                        // The full length is declared but only half is sent: 5 of 10 bytes, or 2
                        // of 5. Returning false then gives up the connection, at once when cut
                        // short and only after the server's stop when stalled.
                        sink.write(answer.body.data(), answer.body.size() / 2);
                        if (answer.delivery == Delivery::Stalled) stopped.wait();
                        return false;
                    });
        }
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    std::promise<void> stopping;
    // Initialized from `stopping`, which must therefore be declared before it.
    std::shared_future<void> stopped = stopping.get_future();
    std::string origin;
    std::unique_ptr<httplib::Server> server;
    std::jthread thread;
};

HttpServer::HttpServer() : _state(std::make_unique<State>(std::make_unique<httplib::Server>(), "http")) {}

// The origin is an IP address, so a client that checks the certificate's host needs an identity
// issued for 127.0.0.1.
HttpServer::HttpServer(const Identity& identity)
    : _state(std::make_unique<State>(
          std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get()), "https")) {}

// Defined here, where State is complete, as the unique_ptr needs in order to delete it.
HttpServer::~HttpServer() = default;

std::string HttpServer::serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answer);
    return url(path);
}

std::string HttpServer::url(const std::string& path) const {
    return _state->origin + path;
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

HttpServer::Request HttpServer::lastRequest() const {
    const std::vector<Request> all = requests();
    // With no requests, the index wraps round to the largest size_t and at() throws
    // std::out_of_range.
    return all.at(all.size() - 1);
}

DeadPort::DeadPort(Behaviour behaviour) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, which makes the system choose a free one; url() asks for it later.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw core::IoError("No free port");
    // A listening socket that never accepts lets clients connect and then wait without an answer.
    // Without listen(), connections are refused, while the bound socket keeps the port from being
    // given to others.
    if (behaviour == Behaviour::StaysSilent) listen(_socket, SOMAXCONN);
}

DeadPort::~DeadPort() {
    close(_socket);
}

std::string DeadPort::url(const std::string& scheme) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    return scheme + "://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

}  // namespace support
