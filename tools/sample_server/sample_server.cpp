/*
 * Answers HTTP requests on loopback from a Content and can spoil an answer on purpose. A listener
 * thread passes connections to a pool, where handle() asks the hook for a fault, lets answer()
 * build the true response unless the fault replaces it, and may then have the body sent slowly or
 * in part. start() and stop() create and destroy the httplib server, while content, port and hook
 * outlive it. They take no lock against each other, so calls to them must not overlap.
 */
#include "sample_server/sample_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <thread>
#include <utility>

#include "core/errors.h"
#include "core/numbers.h"
#include "engine/image/codec.h"
#include "sample_server/content.h"
#include "sample_server/content_layout.h"

namespace sample {

namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* jsonType = "application/json; charset=utf-8";
constexpr const char* jpegType = "image/jpeg";

/// Stalled requests hold one each.
constexpr size_t threadCount = 16;

const char* typeOf(std::string_view path) {
    return path.ends_with(".png") ? "image/png" : path.ends_with(".jpg") ? jpegType : jsonType;
}

/// What stands between the two in `text`, if it begins and ends with them.
std::optional<std::string> between(std::string_view prefix, std::string_view text, std::string_view suffix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    text.remove_prefix(prefix.size());
    // The suffix is sought only in what the prefix left, so the two cannot overlap:
    // "/api/satellites/channels" leaves "channels", which lacks the slash of "/channels" and gives
    // nothing.
    if (!text.ends_with(suffix)) return std::nullopt;
    text.remove_suffix(suffix.size());
    return std::string(text);
}

/// `sendSome` is given what is left of the body for as long as it returns true.
void sendInPieces(Response& response, std::function<bool(std::string_view, httplib::DataSink&)> sendSome) {
    const std::string body = std::exchange(response.body, {});
    const std::string type = response.get_header_value("Content-Type");
    // httplib adds headers without replacing them, so the type would otherwise go out twice.
    response.headers.erase("Content-Type");
    response.set_content_provider(body.size(), type, [=](size_t sent, size_t, httplib::DataSink& sink) {
        return sendSome(std::string_view(body).substr(sent), sink);
    });
}

// The announced length is still the whole body's: of 1000 bytes 500 go out, then false makes
// httplib drop the connection, and the client can tell that the rest is missing.
bool sendHalfAndStop(std::string_view rest, httplib::DataSink& sink) {
    sink.write(rest.data(), rest.size() / 2);
    return false;
}

// httplib calls again until the whole length is out, so 1200 bytes hold a pool thread for a
// minute. A failed write ends it early.
bool sendOneByteSlowly(std::string_view rest, httplib::DataSink& sink) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return sink.write(rest.data(), 1);
}

}  // namespace

class SampleServer::Implementation {
public:
    Implementation(int port, const std::string& contentFolder) : _content(contentFolder), _port(port) { start(); }
    ~Implementation() { stop(); }

    void start() {
        if (_http) return;
        auto http = std::make_unique<httplib::Server>();
        http->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        http->set_keep_alive_max_count(1);  // An idle connection would hold up stop() for seconds.
        http->set_tcp_nodelay(true);
        http->Get(".*", [this](const Request& request, Response& response) { handle(request, response); });
        // May throw. `_http` is still empty and no thread runs yet, so a failed start leaves the
        // server stopped.
        bind(*http);

        _http = std::move(http);
        _listener = std::thread([this] { _http->listen_after_bind(); });
        // Until then, stop() would be ignored.
        while (!_http->is_running()) std::this_thread::yield();
    }

    void stop() {
        if (!_http) return;
        // Stalled handlers must wake before the join: the listener returns only once the pool's
        // threads have finished, and one still waiting in faultFor() would hold it up for ever.
        changeFaults([&] { _isStopping = true; });
        _http->stop();
        _listener.join();
        _http.reset();
        changeFaults([&] { _isStopping = false; });
    }

    void setFaultHook(FaultHook hook) {
        changeFaults([&] {
            _hook = std::move(hook);
            // Functions cannot be compared, so this number is what tells a stalled request that
            // its hook was replaced.
            ++_hookNumber;
        });
    }

    int port() const { return _port; }
    std::string origin() const { return fmt::format("http://{}:{}", loopback, _port); }
    const Content& content() const { return _content; }

private:
    void bind(httplib::Server& http) {
        // The library's own options would let two servers share a port.
        http.set_socket_options([this](socket_t socket) {
            const int yes = 1;
            // Lets start() take the port again while connections from before a stop() still linger
            // in the system.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            _socket = socket;
        });
        // Given 0, the system picks a port, say 40123. `_port` keeps it, so a later start() binds
        // 40123 again and origin() stays the same.
        const int port = _port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, _port) ? _port : -1;
        if (port < 0) throw core::IoError(fmt::format("Cannot listen on port {}", _port));
        _port = port;
        // The library lets five connections wait, and a link search opens dozens at once.
        listen(_socket, SOMAXCONN);
    }

    // Changes to what faultFor() waits on go through here. Holding the mutex keeps a waiter from
    // missing one between its test and its sleep.
    void changeFaults(const std::function<void()>& change) {
        const std::lock_guard lock(_faultMutex);
        change();
        _faultsChanged.notify_all();
    }

    /// Sits out a stall.
    Fault faultFor(const std::string& path) {
        std::unique_lock lock(_faultMutex);
        // The mutex is held during the call, which keeps hooks from overlapping, so a hook must
        // not call setFaultHook() or stop(). The wait below releases it, and other requests go on
        // during a stall.
        const Fault fault = _hook ? _hook(path) : Fault::none;
        if (fault == Fault::stall)
            _faultsChanged.wait(lock,
                                [this, stalledBy = _hookNumber] { return _isStopping || _hookNumber != stalledBy; });
        return fault;
    }

    void handle(const Request& request, Response& response) {
        const Fault fault = faultFor(request.path);
        if (fault == Fault::refuse)
            response.status = 403;
        else if (fault == Fault::serverError)
            response.status = 500;
        else if (fault == Fault::loginPage)
            response.set_content("<!DOCTYPE html><html><body><h1>Please log in</h1></body></html>", "text/html");
        else
            answer(request, response);
        if (fault == Fault::cutOff) sendInPieces(response, sendHalfAndStop);
        if (fault == Fault::trickle) sendInPieces(response, sendOneByteSlowly);
    }

    void answer(const Request& request, Response& response) const {
        // The order matters at the end: "/assets/logos/a.png/to_jpg" must lose its suffix and be
        // converted before the last branch would take it for a file's name.
        const std::string& path = request.path;
        if (path == "/api/satellites")
            sendDocument(layout::satellitesDocument, response);
        else if (path == "/api/offices")
            sendDocument(layout::officesDocument, response);
        else if (const auto name = between("/api/satellites/", path, "/channels"))
            sendDocument(fmt::format("{}/{}.json", layout::channelsFolder, *name), response);
        else if (path == "/api/visible-satellites")
            sendVisibleSatellites(request, response);
        else if (path == "/maps/api/geocode/json")
            response.set_content(_content.geocode(request.get_param_value("address")), jsonType);
        else if (!path.starts_with(fmt::format("/{}/", layout::assets)))
            response.status = 404;
        else if (const auto picture = between("/", path, "/to_jpg"))
            sendAsJpeg(*picture, response);
        else
            sendFile(path.substr(1), response);
    }

    void sendFile(const std::string& path, Response& response) const {
        if (const auto bytes = _content.file(path, origin()))
            response.set_content(*bytes, typeOf(path));
        else
            response.status = 404;
    }

    void sendDocument(std::string_view path, Response& response) const {
        sendFile(fmt::format("{}/{}", layout::documents, path), response);
    }

    void sendAsJpeg(const std::string& path, Response& response) const {
        const auto bytes = _content.file(path, origin());
        if (bytes && !path.ends_with(".json"))
            response.set_content(engine::encodeJpeg(engine::decodeImage(*bytes)), jpegType);
        else
            response.status = 404;
    }

    void sendVisibleSatellites(const Request& request, Response& response) const {
        const auto longitude = core::tryParse<double>(request.get_param_value("longitude"));
        const auto latitude = core::tryParse<double>(request.get_param_value("latitude"));
        // Tests whether the numbers were read, not their values, so 0,0 is a valid point.
        if (longitude && latitude)
            response.set_content(_content.visibleSatellites({*longitude, *latitude}), jsonType);
        else
            response.status = 400;
    }

    const Content _content;
    int _port;
    socket_t _socket = -1;
    // Set from a successful bind() until stop() has joined the listener; start() and stop() go by
    // it.
    std::unique_ptr<httplib::Server> _http;
    std::thread _listener;

    std::mutex _faultMutex;
    std::condition_variable _faultsChanged;
    FaultHook _hook;
    int _hookNumber = 0;
    bool _isStopping = false;
};

std::string SampleServer::builtContent() {
    // Follows the link to the running program, whatever the working directory: "/build/bin/server"
    // gives "/build/sample".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "sample";
}

SampleServer::SampleServer(int port, const std::string& contentFolder)
    : _implementation(std::make_unique<Implementation>(port, contentFolder)) {}

SampleServer::~SampleServer() = default;

void SampleServer::stop() {
    _implementation->stop();
}

void SampleServer::start() {
    _implementation->start();
}

int SampleServer::port() const {
    return _implementation->port();
}

std::string SampleServer::origin() const {
    return _implementation->origin();
}

void SampleServer::setFaultHook(FaultHook hook) {
    _implementation->setFaultHook(std::move(hook));
}

void SampleServer::writeResources(const std::string& folder) const {
    _implementation->content().copyDocuments(folder, origin());
}

}  // namespace sample
