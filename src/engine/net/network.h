#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/net/certificate_validation.h"
#include "engine/net/message.h"

namespace engine {

struct NetworkSettings {
    double connectSeconds = 5;  ///< For finding the host, connecting and the TLS handshake together.
    double stallSeconds = 15;   ///< In which less than 1 KiB a second has gone either way.
    size_t largestBody = size_t{64} << 20;
    std::string trustedCertificatesFile;  ///< PEM; empty for the system's.
};

/// Carries out every web request, on one thread of its own, so that no frame waits for a server or a disk.
/// It reuses connections, keeps at most six to a host, and always verifies certificates and host names. Redirects are
/// followed to http and https only, and carry no Authorization header to another host.
/// Its own operations belong to the main thread.
class Network final : public System {
public:
    /// Called once, on the network's thread; never for a request that the engine's shutdown cuts short.
    using Completion = std::function<void(Response)>;

    Network();
    ~Network() override;

    /// Throws InvalidOperationError away from the main thread.
    static Network& current();

    /// Read when a request is sent.
    NetworkSettings settings;
    /// Asked, all of them, about each server that the web client connects to.
    std::vector<CertificateValidator> serverCertificateValidation;

    /// Whatever goes wrong, a malformed URL too, comes as the response's error.
    void send(Request request, std::vector<CertificateValidator> validators, Completion completion);
    /// Whether a request has yet to complete.
    bool isBusy() const;

private:
    class Worker;

    void onShutdown() override;

    std::unique_ptr<Worker> _worker;
    bool _shutDown = false;
};

}  // namespace engine
