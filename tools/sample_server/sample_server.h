#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sample {

/// What a test can make go wrong with a request.
enum class Fault {
    none,
    refuse,       ///< Status 403. For refused connections, stop the server.
    stall,        ///< No answer until the hook is replaced or the server stops; then the true one.
    trickle,      ///< The true answer, twenty bytes a second.
    cutOff,       ///< The connection closes halfway through the true answer.
    serverError,  ///< Status 500.
    loginPage,    ///< Status 200 with a web page, as a hotel's network gives.
};

/// Is given each request's decoded path, without its query, on the server's threads but never on two at once.
using FaultHook = std::function<Fault(const std::string& path)>;

/// A stand-in on loopback for the content server, the asset server and the geocoding service:
///
///     /api/satellites
///     /api/satellites/NAME/channels
///     /api/visible-satellites?longitude=X&latitude=Y
///     /api/offices
///     /assets/{contours,maps,logos}/FILE, a picture perhaps followed by /to_jpg
///     /maps/api/geocode/json?address=TEXT
///
/// It answers on threads of its own, and the URLs in its answers carry the port it listens on.
class SampleServer {
public:
    /// The folder that the build fills, beside that of the running program.
    static std::string builtContent();

    /// Starts listening; port 0 picks a free one. Throws IoError when the port is taken or the content is missing.
    explicit SampleServer(int port = 0, const std::string& contentFolder = builtContent());
    ~SampleServer();

    /// Connections are refused from then on. Does nothing when already stopped.
    void stop();

    /// Listens again on the same port. Does nothing when already listening.
    void start();

    int port() const;

    /// "http://127.0.0.1:PORT"
    std::string origin() const;

    /// An empty hook ends all faults. The old hook is not called once this returns.
    void setFaultHook(FaultHook hook);

    /// Fills a folder for `--resources` with every packaged resource that names the sample server, naming this one.
    void writeResources(const std::string& folder) const;

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};

}  // namespace sample
