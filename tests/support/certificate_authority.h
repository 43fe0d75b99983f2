#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace support {

struct Identity {
    std::shared_ptr<evp_pkey_st> key;
    std::shared_ptr<x509_st> certificate;
};

/// A root certificate made on the spot, and the server certificates that it signs.
class CertificateAuthority {
public:
    explicit CertificateAuthority(const std::string& name = "Test authority");

    /// The root certificate, as a file of trusted certificates holds it.
    std::string pem() const;
    /// With the subject "CN=host". `host` is a name or an address.
    Identity issueFor(const std::string& host) const;

private:
    Identity _root;
};

}  // namespace support
