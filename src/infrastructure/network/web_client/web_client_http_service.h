#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_service.h"

namespace halcyra::network::webClient {

/// The HTTP back end over the platform's web client, for players that need a proxy. Its tasks report on the network's
/// thread, so clients get it behind an EngineMainThreadResynchronizerHttpService. It makes no textures.
class WebClientHttpService final : public HttpService {
public:
    /// For the tasks made from now on. Throws FormatError when it is no proxy's address.
    void setProxy(const std::string& proxyUrl);

    HttpTaskPtr getGETTask(const std::string& url, const std::optional<Headers>& headers) override;
    /// The fields are sent as they are: escaping them is the caller's business.
    HttpTaskPtr getPOSTTask(const std::string& url, const PostParameters& data) override;
    HttpTaskPtr getPOSTTask(const std::string& url, const std::optional<core::Bytes>& data) override;

private:
    HttpTaskPtr makeTask(const std::string& url, std::optional<std::string> body, const Headers& headers) const;

    std::string _proxy;
};

/// A back end that hands every request to another.
class ForwardingHttpService : public HttpService {
public:
    HttpTaskPtr getGETTask(const std::string& url, const std::optional<Headers>& headers) final;
    HttpTaskPtr getPOSTTask(const std::string& url, const PostParameters& data) final;
    HttpTaskPtr getPOSTTask(const std::string& url, const std::optional<core::Bytes>& data) final;

protected:
    void setDelegate(std::shared_ptr<HttpService> delegate) { _delegate = std::move(delegate); }

private:
    /// What becomes of the delegate's task.
    virtual HttpTaskPtr wrap(HttpTaskPtr task) { return task; }

    HttpService& delegate() const { return core::required(_delegate, "The HTTP service to forward to"); }

    std::shared_ptr<HttpService> _delegate;
};

/// Sets the delegate's proxy once, from a file of the working folder whose whole text is the address, if there is one.
class WebClientWithProxyHttpService final : public ForwardingHttpService {
public:
    static void describe(tarvo::Description<WebClientWithProxyHttpService>& type);

    WebClientWithProxyHttpService(const std::shared_ptr<WebClientHttpService>& delegate, const std::string& configFile);
};

/// Raises the outcomes of another back end again on the main thread.
class EngineMainThreadResynchronizerHttpService final : public engine::Component, public ForwardingHttpService {
public:
    static void describe(tarvo::Description<EngineMainThreadResynchronizerHttpService>& type);

    void setup(std::shared_ptr<HttpService> delegate) { setDelegate(std::move(delegate)); }

private:
    HttpTaskPtr wrap(HttpTaskPtr task) override;
};

}  // namespace halcyra::network::webClient
