#pragma once

#include <curl/curl.h>

#include <array>

#include "engine/net/network.h"

namespace engine {

/// One request in libcurl's hands. For the Network alone, on its thread.
class Transfer {
public:
    Transfer(Request request, NetworkSettings settings, std::vector<CertificateValidator> validators);

    /// The handle, ready to run. Throws when the request cannot be made.
    CURL* prepare();
    Response finish(CURLcode result);

private:
    template <class Value>
    void set(CURLoption option, Value value);
    void setTarget();
    void setHeaders();
    void setCallbacks();
    void loadCookies();
    void saveCookies();

    std::string currentUrl() const;
    std::optional<std::string> errorOf(CURLcode result) const;
    bool receiveBody(std::string_view piece);
    std::optional<size_t> announcedBodySize() const;
    std::string wholeBody();
    bool receiveHeader(std::string_view line);
    bool hasStalled(curl_off_t bytesMoved);

    Request _request;
    NetworkSettings _settings;
    CertificateCheck _certificateCheck;
    Response _response;  ///< Its error is set as soon as the transfer gives up of its own accord.
    /// The body so far, in blocks that never move: a body that grows too large costs no more than the limit, and one
    /// that keeps to it no more than twice its size. One of an announced size comes in one block.
    std::vector<std::string> _bodyBlocks;
    size_t _bodySize = 0;
    std::array<char, CURL_ERROR_SIZE> _errorDetail{};
    std::vector<std::string> _loadedCookies;

    curl_off_t _bytesAtLastProgress = 0;
    std::optional<double> _lastTurn;
    double _idleSeconds = 0;

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headerLines{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{nullptr, &curl_easy_cleanup};
};

}  // namespace engine
