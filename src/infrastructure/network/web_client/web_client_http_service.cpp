/*
 * Provides an HTTP back end over the platform's web client and two services that wrap another back
 * end. The inner service turns each request into a WebRequestTask that carries the current proxy.
 * The forwarding base passes requests to its delegate and sends the resulting task through wrap().
 * One subclass configures the proxy while it is constructed, the other moves outcomes to the UI
 * thread. A delegate has to be set before the first request.
 */
#include "infrastructure/network/web_client/web_client_http_service.h"

#include <filesystem>

#include "async/run_on_ui_thread.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/net/web_client.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/network/web_client/web_request_task.h"

namespace halcyra::network::webClient {

namespace {

auto& logger = logging::LogManager::GetLogger<WebClientWithProxyHttpService>();

}  // namespace

void WebClientHttpService::setProxy(const std::string& proxyUrl) {
    // The address is parsed before the assignment, so when parsing throws, the earlier proxy stays
    // in force.
    _proxy = engine::WebProxy(proxyUrl).address();
}

HttpTaskPtr WebClientHttpService::getGETTask(const std::string& url, const std::optional<Headers>& headers) {
    // A GET has no body at all, whereas both POST methods pass a string even when it is empty,
    // which keeps the two apart in the engine's request.
    return makeTask(url, std::nullopt, headers.value_or(Headers()));
}

HttpTaskPtr WebClientHttpService::getPOSTTask(const std::string& url, const PostParameters& data) {
    return makeTask(url, data.joined(), {{"Content-Type", engine::FORM_CONTENT_TYPE}});
}

HttpTaskPtr WebClientHttpService::getPOSTTask(const std::string& url, const std::optional<core::Bytes>& data) {
    // The text is copied into a string of its own, because the task may be started after the
    // caller's bytes are gone.
    return makeTask(url, std::string(data ? core::asText(*data) : ""), {});
}

HttpTaskPtr WebClientHttpService::makeTask(const std::string& url, std::optional<std::string> body,
                                           const Headers& headers) const {
    return std::make_shared<WebRequestTask>(engine::Request{
        .url = url, .body = std::move(body), .headers = {headers.begin(), headers.end()}, .proxy = _proxy});
}

HttpTaskPtr ForwardingHttpService::getGETTask(const std::string& url, const std::optional<Headers>& headers) {
    // The delegate only makes the task here; wrap() can still replace it before it is started.
    return wrap(delegate().getGETTask(url, headers));
}

HttpTaskPtr ForwardingHttpService::getPOSTTask(const std::string& url, const PostParameters& data) {
    return wrap(delegate().getPOSTTask(url, data));
}

HttpTaskPtr ForwardingHttpService::getPOSTTask(const std::string& url, const std::optional<core::Bytes>& data) {
    return wrap(delegate().getPOSTTask(url, data));
}

void WebClientWithProxyHttpService::describe(tarvo::Description<WebClientWithProxyHttpService>& type) {
    type.constructor<WebClientHttpService, std::string>("delegate", "configFile");
}

WebClientWithProxyHttpService::WebClientWithProxyHttpService(const std::shared_ptr<WebClientHttpService>& delegate,
                                                             const std::string& configFile) {
    // This comes before the early return below, because requests must be forwarded whether or not
    // a proxy is configured.
    setDelegate(delegate);
    const std::string path = engine::platform().inWorkingFolder(configFile);
    // A missing file and a path that names a folder both count as no proxy.
    if (!std::filesystem::is_regular_file(path)) {
        logger.Info("No proxy configured");
        return;
    }
    // A byte-order mark left in place would become part of the address.
    const std::string address(core::withoutByteOrderMark(core::readFile(path)));
    // A proxy address can contain a user name and password, so the log gets the masked form and
    // setProxy() the full one.
    logger.Info("Using proxy for http requests : " + engine::maskProxyAddress(address));
    core::required(delegate, "The web client").setProxy(address);
}

void EngineMainThreadResynchronizerHttpService::describe(
    tarvo::Description<EngineMainThreadResynchronizerHttpService>& type) {
    // The delegate arrives through setup() after construction, so no request may be made before
    // that call.
    type.injectionMethod(&EngineMainThreadResynchronizerHttpService::setup, "delegate");
}

HttpTaskPtr EngineMainThreadResynchronizerHttpService::wrap(HttpTaskPtr task) {
    // The base class runs the tasks of its three request methods through wrap(), so this one
    // override covers them.
    return async::RunOnUIThreadHelper::continueOnUIThread(std::move(task), *this);
}

}  // namespace halcyra::network::webClient
