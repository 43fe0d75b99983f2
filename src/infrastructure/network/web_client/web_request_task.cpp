/*
 * Runs one web client request as a task and wraps the answer in a response. run() gives the
 * request away and starts it, and the callback logs the outcome and ends the task with fail() or
 * succeed(). Log lines use the masked URL.
 */
#include "infrastructure/network/web_client/web_request_task.h"

#include "engine/net/url.h"
#include "engine/net/web_client.h"
#include "engine/platform/console.h"
#include "infrastructure/logging/logger.h"

namespace halcyra::network::webClient {

namespace {

auto& logger = logging::LogManager::GetLogger<WebRequestTask>();

}  // namespace

TexturePtr WebRequestResponse::asTexture() {
    throw core::InvalidOperationError("Cannot read texture from WebRequest");
}

TexturePtr WebRequestResponse::asReadOnlyTexture() {
    throw core::InvalidOperationError("Cannot use asTexture on WebRequest");
}

engine::Response WebRequestResponse::takeBody() {
    // Testing and setting the flag in one step makes a second text() or bytes() throw instead of
    // returning an emptied body.
    if (std::exchange(_bodyTaken, true)) throw core::InvalidOperationError("The response has been read already");
    // Only the body is moved out, so url() still works afterwards.
    return {.body = std::move(_response.body)};
}

// _shownUrl is declared before _webRequest and so is initialised first; in the other order the URL
// would be masked after the request had been moved away.
WebRequestTask::WebRequestTask(engine::Request webRequest)
    : _shownUrl(engine::maskUrl(webRequest.url)), _webRequest(std::move(webRequest)) {}

void WebRequestTask::run() {
    if (!_webRequest) throw core::InvalidOperationError("The request has been sent already");
    engine::console::log("Starting request Task for : " + _shownUrl);
    // The exchange leaves the member empty, which is what the check above detects on a second
    // start. The captured self keeps the task alive until the callback has run, even if the caller
    // has let go of it.
    engine::WebClient::beginGetResponse(
        *std::exchange(_webRequest, std::nullopt),
        [this, self = shared_from_this()](engine::Response response, const std::exception_ptr& error) {
            getResponseCallback(std::move(response), error);
        });
}

void WebRequestTask::getResponseCallback(engine::Response response, const std::exception_ptr& error) {
    if (error) {
        logger.Warn("Error for request : " + _shownUrl + " => " + core::describe(error));
        return fail(error);
    }
    logger.Debug("Request '{0}' successfull", _shownUrl);
    succeed(std::make_shared<WebRequestResponse>(std::move(response)));
}

}  // namespace halcyra::network::webClient
