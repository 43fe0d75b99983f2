/*
 * Makes short-lived X.509 certificates with OpenSSL: a self-signed root when the authority is
 * constructed, then host certificates signed with the root's key. The root can be exported as PEM
 * text, so that a client can be told to trust what it has signed.
 */
#include "support/certificate_authority.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cctype>

namespace support {

namespace {

/// Self-signed without an issuer.
Identity makeIdentity(const std::string& name, const Identity* issuer, int extensionId, const std::string& extension) {
    Identity made{{EVP_EC_gen("P-256"), &EVP_PKEY_free}, {X509_new(), &X509_free}};
    // Without an issuer this refers to the certificate being made, so its subject must be set
    // before the issuer name is copied from it.
    const Identity& signer = issuer ? *issuer : made;
    X509* certificate = made.certificate.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from one hour ago until one hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, made.key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get()));

    X509_EXTENSION* added = X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extension.c_str());
    X509_add_ext(certificate, added, -1);
    // Adding the extension stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(added);
    // The signature covers every field, so nothing may be changed after it.
    X509_sign(certificate, signer.key.get(), EVP_sha256());
    return made;
}

}  // namespace

CertificateAuthority::CertificateAuthority(const std::string& name)
    : _root(makeIdentity(name, nullptr, NID_basic_constraints, "critical,CA:TRUE")) {}

std::string CertificateAuthority::pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(memory.get(), _root.certificate.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text points into the buffer of the BIO and has no terminator, so it is copied by length
    // before the BIO is freed.
    return {text, static_cast<size_t>(length)};
}

Identity CertificateAuthority::issueFor(const std::string& host) const {
    // The first character picks the kind of name: "localhost" becomes "DNS:localhost". An empty
    // host throws.
    return makeIdentity(host, &_root, NID_subject_alt_name, (std::isdigit(host.at(0)) ? "IP:" : "DNS:") + host);
}

}  // namespace support
