/*
 * Wraps an HTTP client so that a text asked for by its bare URL is fetched with a request from the
 * creator. The other downloads reach the wrapped client with their arguments unchanged.
 */
#pragma once

#include "infrastructure/network/http_client.h"
#include "services/content/content_tasks.h"
#include "services/content/network/http_request_creators.h"

namespace kav::services::nerwork {

/// Lets a request creator shape the downloads of a text by its URL, and passes everything else on as it is.
class KAVHttpClient final : public halcyra::network::HttpClient {
public:
    using HttpRequest = halcyra::network::HttpRequest;
    using HttpRequestCreator = network::requestCreators::HttpRequestCreator;

    KAVHttpClient(std::shared_ptr<HttpClient> client, std::shared_ptr<HttpRequestCreator> requestCreator)
        : _client(std::move(client)), _requestCreator(std::move(requestCreator)) {}

    static void describe(tarvo::Description<KAVHttpClient>& type) {
        type.constructor<HttpClient, HttpRequestCreator>("client", "requestCreator");
    }

    // The creator gets no headers from here, so nothing in this call can clash with those that it
    // adds.
    TaskPtr<std::string> downloadText(const std::string& url) override {
        return _client->downloadText(*_requestCreator->createGETRequest(url, std::nullopt, std::nullopt));
    }
    // A ready request counts as already shaped. Sending it through the creator too could give it a
    // header twice, which HeaderAddingRequestCreator refuses.
    TaskPtr<std::string> downloadText(const HttpRequest& request) override { return _client->downloadText(request); }
    // Bytes and textures asked for by URL do not go through the creator, so they carry none of its
    // headers.
    BytesTask downloadBytes(const std::string& url) override { return _client->downloadBytes(url); }
    BytesTask downloadBytes(const HttpRequest& request) override { return _client->downloadBytes(request); }
    TextureTask downloadTexture(const std::string& url) override { return _client->downloadTexture(url); }
    TextureTask downloadTexture(const HttpRequest& request) override { return _client->downloadTexture(request); }

private:
    std::shared_ptr<HttpClient> _client;
    std::shared_ptr<HttpRequestCreator> _requestCreator;
};

}  // namespace kav::services::nerwork
