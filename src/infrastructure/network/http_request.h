/*
 * Models an HTTP request as an object that does not change once built and does not know how it
 * will be sent. The abstract base keeps the full URL, a GET adds optional headers, and a POST adds
 * a form or raw bytes. Callers usually build one through the factory functions and then pass a
 * back end to createTask().
 */
#pragma once

#include "infrastructure/network/http_service.h"

namespace halcyra::network {

enum class RequestType { GET, POST };

/// A request as a value, apart from the back end that will carry it out.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual RequestType type() const = 0;
    /// With the query.
    const std::string& url() const { return _url; }
    // The request chooses the method and the service does the work, so callers need not ask for
    // type(). It is const: the same request can be used for a further task, for instance to try
    // again after a failure.
    virtual HttpTaskPtr createTask(HttpService& service) const = 0;

    /// "GET " or "POST " and the URL, its secrets masked.
    std::string ToString() const;

protected:
    HttpRequest(std::string url, const std::optional<UrlParameters>& urlParameters);

private:
    // Holds the query as it will be sent, unmasked; use ToString() for logs.
    std::string _url;
};

using HttpRequestPtr = std::shared_ptr<const HttpRequest>;

class GETRequest final : public HttpRequest {
public:
    GETRequest(std::string url, const std::optional<UrlParameters>& urlParameters, std::optional<Headers> headers);

    RequestType type() const override { return RequestType::GET; }
    HttpTaskPtr createTask(HttpService& service) const override;

private:
    // Passed on as it is. WebClientHttpService treats absent headers like an empty map.
    std::optional<Headers> _headers;
};

// Carries either a form or raw bytes, never both, because each constructor fills only one of the
// members.
class POSTRequest final : public HttpRequest {
public:
    POSTRequest(std::string url, PostParameters parameters, const std::optional<UrlParameters>& urlParameters);
    // The bytes may be absent; WebClientHttpService then sends an empty body.
    POSTRequest(std::string url, std::optional<core::Bytes> bytes, const std::optional<UrlParameters>& urlParameters);

    RequestType type() const override { return RequestType::POST; }
    HttpTaskPtr createTask(HttpService& service) const override;

    const std::optional<PostParameters>& postParameters() const { return _postParameters; }
    const std::optional<core::Bytes>& bytes() const { return _bytes; }
    /// The form, unescaped. Throws NullReferenceError without one.
    std::string getParameterString() const;

private:
    std::optional<PostParameters> _postParameters;
    std::optional<core::Bytes> _bytes;
};

struct HttpRequests {
    static HttpRequestPtr createGETRequest(std::string url, const std::optional<UrlParameters>& urlParameters,
                                           std::optional<Headers> headers);
    // A call with the URL alone lands here, as the overload above has no default arguments.
    static HttpRequestPtr createGETRequest(std::string url, std::optional<Headers> headers = std::nullopt);
    static HttpRequestPtr createPOSTRequest(std::string url, PostParameters parameters,
                                            const std::optional<UrlParameters>& urlParameters = std::nullopt);
    static HttpRequestPtr createPOSTRequest(std::string url, std::optional<core::Bytes> postData,
                                            const std::optional<UrlParameters>& urlParameters = std::nullopt);
};

}  // namespace halcyra::network
