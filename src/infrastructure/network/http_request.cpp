/*
 * Builds GET and POST requests as values and turns them into tasks of whichever back end is passed
 * in. The query joins the URL once, at construction, so url() does not change afterwards.
 * createTask() picks the back end's method that fits the request, and the factory functions wrap
 * the constructors.
 */
#include "infrastructure/network/http_request.h"

#include "core/errors.h"
#include "engine/net/url.h"

namespace halcyra::network {

HttpRequest::HttpRequest(std::string url, const std::optional<UrlParameters>& urlParameters) : _url(std::move(url)) {
    // The text from format() starts with "?", so the URL given must not have a query yet: "/a"
    // with x=1 becomes "/a?x=1". Parameters that are present but empty still add a lone "?".
    // Nothing is escaped on the way.
    if (urlParameters) _url += urlParameters->format();
}

std::string HttpRequest::ToString() const {
    return (type() == RequestType::GET ? "GET " : "POST ") + engine::maskUrl(_url);
}

GETRequest::GETRequest(std::string url, const std::optional<UrlParameters>& urlParameters,
                       std::optional<Headers> headers)
    : HttpRequest(std::move(url), urlParameters), _headers(std::move(headers)) {}

HttpTaskPtr GETRequest::createTask(HttpService& service) const {
    return service.getGETTask(url(), _headers);
}

POSTRequest::POSTRequest(std::string url, PostParameters parameters, const std::optional<UrlParameters>& urlParameters)
    : HttpRequest(std::move(url), urlParameters), _postParameters(std::move(parameters)) {}

POSTRequest::POSTRequest(std::string url, std::optional<core::Bytes> bytes,
                         const std::optional<UrlParameters>& urlParameters)
    : HttpRequest(std::move(url), urlParameters), _bytes(std::move(bytes)) {}

HttpTaskPtr POSTRequest::createTask(HttpService& service) const {
    // Each constructor fills one of the two members. Without a form the bytes are passed on even
    // when they are absent, and the back end decides what an absent body means.
    return _postParameters ? service.getPOSTTask(url(), *_postParameters) : service.getPOSTTask(url(), _bytes);
}

std::string POSTRequest::getParameterString() const {
    // Fields a=1 and b=2 give "a=1&b=2", the same text that WebClientHttpService sends as the
    // body.
    return core::required(_postParameters, "The form").joined();
}

HttpRequestPtr HttpRequests::createGETRequest(std::string url, const std::optional<UrlParameters>& urlParameters,
                                              std::optional<Headers> headers) {
    return std::make_shared<GETRequest>(std::move(url), urlParameters, std::move(headers));
}

HttpRequestPtr HttpRequests::createGETRequest(std::string url, std::optional<Headers> headers) {
    // The three arguments select the other overload, so this one does not call itself.
    return createGETRequest(std::move(url), std::nullopt, std::move(headers));
}

HttpRequestPtr HttpRequests::createPOSTRequest(std::string url, PostParameters parameters,
                                               const std::optional<UrlParameters>& urlParameters) {
    return std::make_shared<POSTRequest>(std::move(url), std::move(parameters), urlParameters);
}

HttpRequestPtr HttpRequests::createPOSTRequest(std::string url, std::optional<core::Bytes> postData,
                                               const std::optional<UrlParameters>& urlParameters) {
    return std::make_shared<POSTRequest>(std::move(url), std::move(postData), urlParameters);
}

}  // namespace halcyra::network
