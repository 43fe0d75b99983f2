/*
 * Turns requests into download tasks for text, bytes or textures. The overloads for a URL build a
 * GET request and pass it to the overload for requests, which asks a back end for a task and
 * chains a step that takes the wanted form out of the response.
 */
#include "infrastructure/network/default_http_client.h"

#include "async/tasks.h"

namespace halcyra::network {

using async::TaskPtr;
using async::Tasks;

void DefaultHttpClient::describe(tarvo::Description<DefaultHttpClient>& type) {
    // The names follow the order of the constructor's parameters. Both have the same type, so
    // swapping them would still compile but exchange the back ends.
    type.constructor<HttpService, HttpService>("textureHttpService", "defaultHttpService");
}

TaskPtr<std::string> DefaultHttpClient::downloadText(const std::string& url) {
    // The temporary request lives until the end of this statement, which is enough: the
    // continuation keeps no reference to it.
    return downloadText(*HttpRequests::createGETRequest(url));
}

TaskPtr<std::string> DefaultHttpClient::downloadText(const HttpRequest& request) {
    return Tasks::continueWith(request.createTask(*_defaultHttpService),
                               [](const HttpResponsePtr& response) { return response->text(); });
}

TaskPtr<core::Bytes> DefaultHttpClient::downloadBytes(const std::string& url) {
    return downloadBytes(*HttpRequests::createGETRequest(url));
}

TaskPtr<core::Bytes> DefaultHttpClient::downloadBytes(const HttpRequest& request) {
    return Tasks::continueWith(request.createTask(*_defaultHttpService),
                               [](const HttpResponsePtr& response) { return response->bytes(); });
}

TaskPtr<TexturePtr> DefaultHttpClient::downloadTexture(const std::string& url) {
    return downloadTexture(*HttpRequests::createGETRequest(url));
}

TaskPtr<TexturePtr> DefaultHttpClient::downloadTexture(const HttpRequest& request) {
    // This back end's responses must support asReadOnlyTexture(); a WebRequestResponse throws
    // there.
    return Tasks::continueWith(request.createTask(*_textureHttpService),
                               [](const HttpResponsePtr& response) { return response->asReadOnlyTexture(); });
}

}  // namespace halcyra::network
