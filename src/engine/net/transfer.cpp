/*
 * Carries one web request through a libcurl easy handle. `prepare` sets up the handle; while it
 * runs, the callbacks gather headers and body, or stop the transfer and leave the reason in
 * `_response.error`. `finish` comes last and only once, since it moves the response out. libcurl
 * keeps pointers to the request's body, the header lines, the error buffer and this object, so the
 * object must stay where it is while the handle is in use.
 */
#include "engine/net/transfer.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/errors.h"
#include "core/text.h"
#include "engine/net/url.h"
#include "engine/platform/clock.h"

namespace engine {

namespace {

constexpr long MOST_REDIRECTS = 10;
// The body is collected in blocks that are filled but never regrown, so that its bytes are not
// copied again and again as it arrives.
constexpr size_t BODY_BLOCK = 1 << 20;
constexpr size_t LARGEST_HEADERS = 1 << 20;
// A longer gap between turns was spent waiting for a free connection, which is not the server's fault.
constexpr double LONGEST_TURN = 0.25;

// A server that sends a byte now and then would otherwise hold its caller for days.
constexpr double FEWEST_BYTES_PER_SECOND = 1024;

/// A folder would read as an empty file, and a pipe would hold up every other transfer.
void requireRegularFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) throw core::IoError("Couldn't open file " + path);
}

// A line break would let a value start a header of its own. An empty value gives "Name;",
// libcurl's notation for a header without a value.
std::string headerLine(const std::string& name, const std::string& value) {
    if ((name + value).find_first_of("\r\n") != std::string::npos)
        throw core::ArgumentError("A request header holds a line break");
    return value.empty() ? name + ";" : name + ": " + value;  // "name:" would tell libcurl to leave it out.
}

}  // namespace

Transfer::Transfer(Request request, NetworkSettings settings, std::vector<CertificateValidator> validators)
    : _request(std::move(request)), _settings(std::move(settings)), _certificateCheck(std::move(validators)) {}

// `curl_easy_setopt` is variadic and converts nothing, so the caller must pass exactly the type
// that the option expects, such as `1L` for a long.
template <class Value>
void Transfer::set(CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(_handle.get(), option, value))
        throw core::IoError(curl_easy_strerror(code));
}

CURL* Transfer::prepare() {
    _handle.reset(curl_easy_init());
    set(CURLOPT_ERRORBUFFER, _errorDetail.data());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name server.
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_settings.connectSeconds * 1000));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_FORBID_REUSE, _request.keepAlive ? 0L : 1L);
    if (!_settings.trustedCertificatesFile.empty()) set(CURLOPT_CAINFO, _settings.trustedCertificatesFile.c_str());
    // An empty body still makes a POST, of length 0. The size is given explicitly because the body
    // may contain zero bytes.
    if (_request.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
        set(CURLOPT_POSTFIELDS, _request.body->data());
    }
    setTarget();
    setHeaders();
    setCallbacks();
    if (_request.cookieContainer) loadCookies();
    return _handle.get();
}

void Transfer::setTarget() {
    const std::string url = wireUrl(_request.url);
    const bool isFile = url.starts_with("file:");
    // Checked before libcurl opens the file; the exception leaves `prepare`, and the transfer
    // never starts.
    if (isFile) requireRegularFile(urlPath(url));
    set(CURLOPT_NOPROGRESS, isFile ? 1L : 0L);  // A slow disk is worth waiting for.
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, _request.allowAutoRedirect ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    // Both are always set, so that the environment has no say.
    set(CURLOPT_PROXY, _request.proxy.c_str());
    set(CURLOPT_NOPROXY, "");
}

void Transfer::setHeaders() {
    const auto add = [&](const std::string& line) {
        // `curl_slist_append` returns the head of the list, so ownership is released to it and
        // taken back with the result.
        _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
    };
    for (const auto& [name, value] : _request.headers) add(headerLine(name, value));
    if (!_request.keepAlive) add("Connection: close");
    // These two only switch off what libcurl would add by itself.
    add("Content-Type:");
    add("Expect:");
    set(CURLOPT_HTTPHEADER, _headerLines.get());
}

// The callbacks are plain C functions that get this object as their last or first argument; the
// `+` turns each lambda into a function pointer, as a variadic call needs.
void Transfer::setCallbacks() {
    for (const CURLoption option : {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA, CURLOPT_SSL_CTX_DATA})
        set(option, this);

    // Returning another count than `length` makes libcurl abort the transfer.
    const auto onBody = [](char* data, size_t, size_t length, void* self) -> size_t {
        return static_cast<Transfer*>(self)->receiveBody({data, length}) ? length : 0;
    };
    const auto onHeader = [](char* data, size_t, size_t length, void* self) -> size_t {
        return static_cast<Transfer*>(self)->receiveHeader({data, length}) ? length : 0;
    };
    const auto onTurn = [](void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) -> int {
        return static_cast<Transfer*>(self)->hasStalled(received + sent);
    };
    const auto onTlsContext = [](CURL*, void* context, void* self) -> CURLcode {
        auto& transfer = *static_cast<Transfer*>(self);
        try {
            // The host is that of the current URL, not the requested one, since a redirect may
            // have led elsewhere.
            transfer._certificateCheck.attach(context, urlHost(transfer.currentUrl()));
            return CURLE_OK;
        } catch (...) {
            // No exception may pass through libcurl's C code, so a failure here becomes a failed
            // connection.
            return CURLE_SSL_CONNECT_ERROR;
        }
    };
    set(CURLOPT_WRITEFUNCTION, +onBody);
    set(CURLOPT_HEADERFUNCTION, +onHeader);
    set(CURLOPT_XFERINFOFUNCTION, +onTurn);
    set(CURLOPT_SSL_CTX_FUNCTION, +onTlsContext);
}

void Transfer::loadCookies() {
    set(CURLOPT_COOKIEFILE, "");  // Switches cookies on.
    const std::lock_guard lock(_request.cookieContainer->_mutex);
    // The copy lets `saveCookies` tell later which lines this transfer started from.
    _loadedCookies = _request.cookieContainer->_lines;
    for (const std::string& line : _loadedCookies) set(CURLOPT_COOKIELIST, line.c_str());
}

void Transfer::saveCookies() {
    curl_slist* first = nullptr;
    curl_easy_getinfo(_handle.get(), CURLINFO_COOKIELIST, &first);
    const decltype(_headerLines) cookies(first, &curl_slist_free_all);

    const std::lock_guard lock(_request.cookieContainer->_mutex);
    std::vector<std::string>& lines = _request.cookieContainer->_lines;
    // Only the lines loaded at the start are replaced, so cookies that other transfers saved
    // meanwhile survive. If A and B were loaded, C was added by another and this one ends with B
    // and D, the container holds C, B, D.
    for (const std::string& loaded : _loadedCookies) std::erase(lines, loaded);
    for (const curl_slist* cookie = first; cookie; cookie = cookie->next) lines.emplace_back(cookie->data);
}

bool Transfer::receiveBody(std::string_view piece) {
    const size_t limit = _settings.largestBody;
    // Looked up for the first piece only. An unknown size is nullopt, which compares as less than
    // the limit and so refuses nothing.
    const std::optional<size_t> announced = _bodyBlocks.empty() ? announcedBodySize() : std::nullopt;
    if (_bodySize + piece.size() > limit || announced > limit) {
        _response.error = fmt::format("The body is larger than {} bytes", limit);
        return false;
    }
    // With a known size, one block is reserved for everything. Otherwise a body of 2.5 MiB fills
    // two blocks of about 1 MiB and half of a third. The limit caps the last reservation.
    while (!piece.empty()) {
        if (_bodyBlocks.empty() || _bodyBlocks.back().size() == _bodyBlocks.back().capacity())
            _bodyBlocks.emplace_back().reserve(std::min(announced.value_or(BODY_BLOCK), limit - _bodySize));
        std::string& block = _bodyBlocks.back();
        const std::string_view taken = piece.substr(0, block.capacity() - block.size());
        block += taken;
        _bodySize += taken.size();
        piece.remove_prefix(taken.size());
    }
    return true;
}

/// Unless libcurl decompresses it, when the length is that of what comes over the wire.
std::optional<size_t> Transfer::announcedBodySize() const {
    curl_off_t length = -1;
    curl_easy_getinfo(_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Header names may come in any case, hence the lower-casing; the line break in front ties the
    // match to the start of a line.
    if (length < 0 || core::toLower(_response.headers).find("\ncontent-encoding:") != std::string::npos)
        return std::nullopt;
    return static_cast<size_t>(length);
}

std::string Transfer::wholeBody() {
    // A single block is handed over without copying. Several are joined, each one freed as soon as
    // it has been appended.
    if (_bodyBlocks.size() == 1) return std::move(_bodyBlocks.front());
    std::string body;
    body.reserve(_bodySize);
    for (std::string& block : _bodyBlocks) body += std::exchange(block, {});
    return body;
}

bool Transfer::receiveHeader(std::string_view line) {
    // Each answer begins with a status line, so the headers of a redirect give way to those of the
    // answer after it.
    if (line.starts_with("HTTP/")) _response.headers.clear();
    _response.headers += line;
    if (_response.headers.size() > LARGEST_HEADERS) _response.error = "The headers are too large";
    return !_response.error;
}

// Runs at each turn, and true aborts the transfer. With 15 s allowed, 15360 bytes must move before
// the idle time adds up to that: 1100 bytes a second get there in about 14 s and reset the count,
// 1000 do not.
bool Transfer::hasStalled(curl_off_t bytesMoved) {
    const double now = SystemClock().seconds();
    // The first turn has no predecessor and adds nothing; a gap of 3 s adds only 0.25.
    _idleSeconds += std::min(now - std::exchange(_lastTurn, now).value_or(now), LONGEST_TURN);
    // The count starts again after a redirect.
    const auto progress = static_cast<double>(std::abs(bytesMoved - _bytesAtLastProgress));
    if (progress >= FEWEST_BYTES_PER_SECOND * _settings.stallSeconds) {
        _bytesAtLastProgress = bytesMoved;
        _idleSeconds = 0;
    }
    if (_idleSeconds < _settings.stallSeconds) return false;
    _response.error = fmt::format("The transfer has stalled for {} s", _settings.stallSeconds);
    return true;
}

std::string Transfer::currentUrl() const {
    const char* url = nullptr;
    curl_easy_getinfo(_handle.get(), CURLINFO_EFFECTIVE_URL, &url);
    return url ? url : "";
}

std::optional<std::string> Transfer::errorOf(CURLcode result) const {
    // libcurl's detailed message is preferred, and the general one serves when the buffer is
    // empty.
    if (result != CURLE_OK) return _errorDetail.front() ? _errorDetail.data() : curl_easy_strerror(result);

    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // When redirects are followed, a 3xx that remains is an error; otherwise it is an answer for
    // the caller to handle. A file has status 0 and passes.
    if (status < (_request.allowAutoRedirect ? 300 : 400)) return std::nullopt;
    // "404 Not Found", from "HTTP/1.1 404 Not Found".
    const std::string statusLine = _response.headers.substr(0, _response.headers.find('\n'));
    return core::trim(statusLine.substr(statusLine.find(' ') + 1));
}

Response Transfer::finish(CURLcode result) {
    // A reason left by a callback comes first, since libcurl would report only that the transfer
    // was aborted.
    if (!_response.error) _response.error = errorOf(result);
    // A failed request gets no body, so the page sent with a 404 is dropped.
    if (!_response.error) _response.body = wholeBody();
    _bodyBlocks = {};
    _response.url = currentUrl();
    // Cookies are kept even when the request failed, as an error answer can set them too.
    if (_request.cookieContainer) saveCookies();
    return std::move(_response);
}

}  // namespace engine
