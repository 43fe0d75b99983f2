/*
 * Lets validators have a say in the TLS handshakes of OpenSSL. `attach` installs a callback that
 * hands each verification to `accepts`, which checks the chain and the host name, describes the
 * certificates as text and then asks the validators. They can turn a good certificate down, but
 * cannot rescue a bad one.
 */
#include "engine/net/certificate_validation.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>

#include "engine/platform/console.h"

namespace engine {

namespace {

std::string textOf(const X509_NAME* name) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    X509_NAME_print_ex(memory.get(), name, 0,
                       XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | ASN1_STRFLGS_UTF8_CONVERT | ASN1_STRFLGS_ESC_CTRL);
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    return length > 0 ? std::string(text, length) : std::string();
}

Certificate describe(const X509* certificate) {
    return {textOf(X509_get_subject_name(certificate)), textOf(X509_get_issuer_name(certificate))};
}

bool isIssuedFor(X509* certificate, const std::string& host) {
    // A URL writes an IPv6 address in brackets, which OpenSSL does not expect: "[::1]" is checked
    // as "::1".
    const std::string bare = host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    return X509_check_ip_asc(certificate, bare.c_str(), 0) == 1 ||
           X509_check_host(certificate, bare.data(), bare.size(), 0, nullptr) == 1;
}

}  // namespace

void CertificateCheck::attach(void* sslContext, std::string host) {
    // Without validators the context keeps the verification that it came with.
    if (_validators.empty()) return;
    _host = std::move(host);
    auto* context = static_cast<SSL_CTX*>(sslContext);
    // The connection is reused after this object has gone, and must not ask it again.
    SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION);
    // This callback replaces OpenSSL's own verification, which is why `accepts` has to call
    // `X509_verify_cert` itself.
    const auto verify = [](X509_STORE_CTX* verification, void* self) -> int {
        bool accepted = false;
        console::guarded([&] { accepted = static_cast<CertificateCheck*>(self)->accepts(verification); });
        // A validator's refusal sets no error by itself, and the handshake would fail with a
        // reason of "ok".
        if (!accepted && X509_STORE_CTX_get_error(verification) == X509_V_OK)
            X509_STORE_CTX_set_error(verification, X509_V_ERR_CERT_REJECTED);
        return accepted;
    };
    SSL_CTX_set_cert_verify_callback(context, verify, this);
}

bool CertificateCheck::accepts(void* verification) const {
    auto* store = static_cast<X509_STORE_CTX*>(verification);
    X509* own = X509_STORE_CTX_get0_cert(store);
    const PolicyErrors errors{.chainErrors = X509_verify_cert(store) != 1, .nameMismatch = !isIssuedFor(own, _host)};
    if (errors.nameMismatch && !errors.chainErrors) X509_STORE_CTX_set_error(store, X509_V_ERR_HOSTNAME_MISMATCH);

    std::vector<Certificate> chain{describe(own)};
    const auto* built = X509_STORE_CTX_get0_chain(store);
    // The built chain begins with the server's own certificate, which is already in the list.
    for (int i = 1; i < sk_X509_num(built); ++i) chain.push_back(describe(sk_X509_value(built, i)));

    bool accepted = !errors.any();
    // `&=` does not short-circuit, so every validator is asked even after a refusal.
    for (const CertificateValidator& validate : _validators) accepted &= validate(_host, chain.front(), chain, errors);
    return accepted;
}

}  // namespace engine
