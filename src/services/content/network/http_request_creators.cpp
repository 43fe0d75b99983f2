/*
 * Builds HTTP requests through a chain of creators. The innermost one calls HttpRequests, and each
 * wrapper around it merges its own headers into those of a GET before handing the call inwards.
 * The two concrete wrappers differ in nothing but the headers they give to their base class.
 */
#include "services/content/network/http_request_creators.h"

#include "model/settings/deployment.h"

namespace kav::services::network::requestCreators {

using halcyra::network::HttpRequests;

// KAVServerAccessor puts these on its requests directly, without a creator, so a change here
// reaches its requests as well as those of RemoteHttpRequestCreator.
Headers contentServerHeaders() {
    return {{"Accept", "application/vnd.dexavia.lumora-v2-mobile+json"}, {"Accept-Language", "en"}};
}

HttpRequestPtr DefaultHttpRequestCreator::createPOSTRequest(const std::string& url, const PostParameters& parameters,
                                                            const OptionalUrlParameters& urlParameters) {
    return HttpRequests::createPOSTRequest(url, parameters, urlParameters);
}

HttpRequestPtr DefaultHttpRequestCreator::createPOSTRequest(const std::string& url, const core::Bytes& postData,
                                                            const OptionalUrlParameters& urlParameters) {
    return HttpRequests::createPOSTRequest(url, postData, urlParameters);
}

HttpRequestPtr DefaultHttpRequestCreator::createGETRequest(const std::string& url,
                                                           const OptionalUrlParameters& urlParameters,
                                                           const OptionalHeaders& headers) {
    return HttpRequests::createGETRequest(url, urlParameters, headers);
}

HeaderAddingRequestCreator::HeaderAddingRequestCreator(std::shared_ptr<HttpRequestCreator> requestCreator,
                                                       Headers added)
    : _requestCreator(std::move(requestCreator)), _added(std::move(added)) {}

// A POST goes through with none of the added headers, since its signature has no place for
// headers.
HttpRequestPtr HeaderAddingRequestCreator::createPOSTRequest(const std::string& url, const PostParameters& parameters,
                                                             const OptionalUrlParameters& urlParameters) {
    return _requestCreator->createPOSTRequest(url, parameters, urlParameters);
}

HttpRequestPtr HeaderAddingRequestCreator::createPOSTRequest(const std::string& url, const core::Bytes& postData,
                                                             const OptionalUrlParameters& urlParameters) {
    return _requestCreator->createPOSTRequest(url, postData, urlParameters);
}

HttpRequestPtr HeaderAddingRequestCreator::createGETRequest(const std::string& url,
                                                            const OptionalUrlParameters& urlParameters,
                                                            const OptionalHeaders& headers) {
    // The merge comes first, so a header given twice throws before the wrapped creator is called.
    return _requestCreator->createGETRequest(url, urlParameters, ModifiedHeaders(headers));
}

Headers HeaderAddingRequestCreator::ModifiedHeaders(const OptionalHeaders& headers) const {
    // Works on a copy, so that neither the caller's headers nor _added change from one request to
    // the next. Absent headers count as an empty set.
    Headers modified = headers.value_or(Headers());
    // insert leaves an existing entry alone and reports false, which becomes the error instead of
    // a silent choice between two values. With staging around remote, a GET without headers gains
    // Authorization first, then Accept and Accept-Language, three in all. The same wrapper put
    // twice into one chain would throw on every GET.
    for (const auto& header : _added)
        if (!modified.insert(header).second) throw core::ArgumentError("The header is given twice : " + header.first);
    return modified;
}

RemoteHttpRequestCreator::RemoteHttpRequestCreator(std::shared_ptr<HttpRequestCreator> requestCreator)
    : HeaderAddingRequestCreator(std::move(requestCreator), contentServerHeaders()) {}

void RemoteHttpRequestCreator::describe(tarvo::Description<RemoteHttpRequestCreator>& type) {
    type.constructor<HttpRequestCreator>("requestCreator");
}

// The credential is read once, when the creator is made, and is placed after "Basic " as it
// stands, with no encoding here.
StagingHttpRequestCreator::StagingHttpRequestCreator(std::shared_ptr<HttpRequestCreator> requestCreator)
    : HeaderAddingRequestCreator(std::move(requestCreator),
                                 {{"Authorization", "Basic " + Deployment::current().stagingCredential}}) {}

void StagingHttpRequestCreator::describe(tarvo::Description<StagingHttpRequestCreator>& type) {
    type.constructor<HttpRequestCreator>("requestCreator");
}

}  // namespace kav::services::network::requestCreators
