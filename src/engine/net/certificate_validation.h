#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Certificate {
    std::string subject;  ///< "CN=example.org, O=Example"
    std::string issuer;
};

/// What is wrong with a server's certificate.
struct PolicyErrors {
    bool chainErrors = false;   ///< It does not lead to a trusted root, or is out of date.
    bool nameMismatch = false;  ///< It is not for the host that was asked for.

    bool any() const { return chainErrors || nameMismatch; }
};

/// Told of a server's certificate, on the network's thread; `sender` is the host, and `chain` begins with the
/// certificate itself. Returning false refuses the server. A certificate with errors is refused whatever is returned.
using CertificateValidator = std::function<bool(const std::string& sender, const Certificate& certificate,
                                                const std::vector<Certificate>& chain, PolicyErrors errors)>;

/// Puts validators into the handshakes of one transfer.
class CertificateCheck {
public:
    explicit CertificateCheck(std::vector<CertificateValidator> validators) : _validators(std::move(validators)) {}

    /// `sslContext` is the SSL_CTX of a connection to `host`, whose handshake must be over before this object goes.
    void attach(void* sslContext, std::string host);

private:
    /// Takes an X509_STORE_CTX.
    bool accepts(void* verification) const;

    std::vector<CertificateValidator> _validators;
    std::string _host;
};

}  // namespace engine
