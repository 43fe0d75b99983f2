/*
 * Declares the request creators, which are decorators over one interface.
 * DefaultHttpRequestCreator ends a chain, and a HeaderAddingRequestCreator wraps another creator
 * and passes each call on to it. Wrappers can be nested, as long as no two of them add the same
 * header. Callers need know nothing but HttpRequestCreator.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_request.h"

namespace kav::services::network::requestCreators {

using halcyra::network::Headers;
using halcyra::network::HttpRequestPtr;
using halcyra::network::PostParameters;
using OptionalHeaders = std::optional<Headers>;
using OptionalUrlParameters = std::optional<halcyra::network::UrlParameters>;

/// The media type and the language in which the content server is asked to answer.
Headers contentServerHeaders();

/// Shapes requests, so that what one server needs is added in one place.
class HttpRequestCreator {
public:
    virtual ~HttpRequestCreator() = default;

    virtual HttpRequestPtr createPOSTRequest(const std::string& url, const PostParameters& parameters,
                                             const OptionalUrlParameters& urlParameters) = 0;
    virtual HttpRequestPtr createPOSTRequest(const std::string& url, const core::Bytes& postData,
                                             const OptionalUrlParameters& urlParameters) = 0;
    virtual HttpRequestPtr createGETRequest(const std::string& url, const OptionalUrlParameters& urlParameters,
                                            const OptionalHeaders& headers) = 0;
    // A shorthand that is not virtual: it forwards to the overload with three arguments, so a
    // subclass overrides that one and both forms follow. An override hides this overload by name,
    // which is why the subclasses bring it back with a using declaration.
    HttpRequestPtr createGETRequest(const std::string& url, const OptionalHeaders& headers) {
        return createGETRequest(url, std::nullopt, headers);
    }
};

// The end of a chain: it wraps no other creator and passes its arguments to HttpRequests
// unchanged.
class DefaultHttpRequestCreator final : public HttpRequestCreator {
public:
    using HttpRequestCreator::createGETRequest;

    HttpRequestPtr createPOSTRequest(const std::string& url, const PostParameters& parameters,
                                     const OptionalUrlParameters& urlParameters) override;
    HttpRequestPtr createPOSTRequest(const std::string& url, const core::Bytes& postData,
                                     const OptionalUrlParameters& urlParameters) override;
    HttpRequestPtr createGETRequest(const std::string& url, const OptionalUrlParameters& urlParameters,
                                    const OptionalHeaders& headers) override;
};

/// Adds headers to the GET requests of another creator. Throws ArgumentError when the caller gives one of them too.
class HeaderAddingRequestCreator : public HttpRequestCreator {
public:
    using HttpRequestCreator::createGETRequest;

    // The request methods are final, so a subclass can choose the headers but not the way they are
    // merged or which requests receive them.
    HttpRequestPtr createPOSTRequest(const std::string& url, const PostParameters& parameters,
                                     const OptionalUrlParameters& urlParameters) final;
    HttpRequestPtr createPOSTRequest(const std::string& url, const core::Bytes& postData,
                                     const OptionalUrlParameters& urlParameters) final;
    HttpRequestPtr createGETRequest(const std::string& url, const OptionalUrlParameters& urlParameters,
                                    const OptionalHeaders& headers) final;

protected:
    // Protected, so that a wrapper is made through a subclass that fixes the headers.
    HeaderAddingRequestCreator(std::shared_ptr<HttpRequestCreator> requestCreator, Headers added);

private:
    // Gives the caller's headers together with _added, or throws ArgumentError if both hold the
    // same one.
    Headers ModifiedHeaders(const OptionalHeaders& headers) const;

    // Must not be null: the request methods use it without a check.
    std::shared_ptr<HttpRequestCreator> _requestCreator;
    // Filled at construction and only read afterwards, so the same headers go on every GET.
    Headers _added;
};

/// Adds the content server's headers.
class RemoteHttpRequestCreator final : public HeaderAddingRequestCreator {
public:
    // `requestCreator` is the next creator in the chain, which receives the call once the headers
    // are merged.
    explicit RemoteHttpRequestCreator(std::shared_ptr<HttpRequestCreator> requestCreator);
    static void describe(tarvo::Description<RemoteHttpRequestCreator>& type);
};

/// Adds the deployment's credential for the staging server.
class StagingHttpRequestCreator final : public HeaderAddingRequestCreator {
public:
    // Needs the current deployment to be set up already, because its credential is read here and
    // not at each request.
    explicit StagingHttpRequestCreator(std::shared_ptr<HttpRequestCreator> requestCreator);
    static void describe(tarvo::Description<StagingHttpRequestCreator>& type);
};

}  // namespace kav::services::network::requestCreators
