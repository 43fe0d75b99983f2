/*
 * Escapes, splits and masks URLs with functions that keep no state. Reading a URL's parts goes
 * through one helper, which trims and escapes the text and then lets libcurl's parser judge and
 * cut it. Masking is text search without parsing, so it also works on the malformed input that an
 * exception quotes.
 */
#include "engine/net/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "core/text.h"

namespace engine {

namespace {

constexpr std::string_view MASK = "***";
constexpr size_t NOWHERE = std::string_view::npos;

bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != NOWHERE;
}

/// Escapes every byte but ASCII letters, digits and those in `kept`.
std::string escapeAllBut(std::string_view kept, std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string escaped;
    for (const char c : text) {
        // Unsigned, because a negative char shifted right would give an index outside the digits.
        // Byte 0xC3 gives 12 and 3, hence "%c3".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || isOneOf(c, kept))
            escaped += c;
        else
            escaped += {'%', DIGITS[byte >> 4], DIGITS[byte & 15]};
    }
    return escaped;
}

std::string unescape(const std::string& text) {
    int length = 0;
    const std::unique_ptr<char, decltype(&curl_free)> plain(curl_easy_unescape(nullptr, text.c_str(), 0, &length),
                                                            &curl_free);
    return {plain.get(), static_cast<size_t>(length)};
}

/// Empty when the URL has no such part.
std::string partOf(std::string_view url, CURLUPart which) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // "%" is among the kept characters, so an escape already there is not escaped twice: "a%20b c"
    // becomes "a%20b%20c".
    const std::string escaped = escapeAllBut("-._~:/?#[]@!$&'()*+,;=%", core::trim(url));
    if (curl_url_set(parsed.get(), CURLUPART_URL, escaped.c_str(), 0) != CURLUE_OK)
        throw core::FormatError("Not an absolute URL: " + maskUrl(url));

    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> part(text, &curl_free);
    return part ? part.get() : "";
}

size_t authorityStart(std::string_view url) {
    const size_t slashes = url.find("://");
    return slashes == NOWHERE ? 0 : slashes + 3;
}

/// Masks what stands between the authority's first colon and the last "@" before `limit`.
std::string maskPassword(std::string_view url, size_t limit) {
    const size_t colon = url.find(':', authorityStart(url));
    const size_t at = url.substr(0, limit).rfind('@');
    std::string masked(url);
    if (at != NOWHERE && colon < at) masked.replace(colon + 1, at - colon - 1, MASK);
    return masked;
}

}  // namespace

std::string escapeUrl(std::string_view text) {
    std::string escaped = escapeAllBut(" ()*-._~", text);
    // A real "+" is "%2b" by now, so the two stay distinct: "a b+c" gives "a+b%2bc".
    std::replace(escaped.begin(), escaped.end(), ' ', '+');
    return escaped;
}

std::string wireUrl(std::string_view url) {
    return partOf(url, CURLUPART_URL);
}

std::string urlHost(const std::string& url) {
    return core::toLower(partOf(url, CURLUPART_HOST));
}

std::string urlPath(const std::string& url) {
    return unescape(partOf(url, CURLUPART_PATH));
}

std::string urlFileName(const std::string& url) {
    const std::string path = partOf(url, CURLUPART_PATH);
    // Cut before decoding, so that an escaped slash does not split the name: "/a/b%2Fc" gives
    // "b/c".
    return unescape(path.substr(path.rfind('/') + 1));
}

std::string fileUrl(std::string_view absolutePath) {
    return "file://" + escapeAllBut("/-._~", absolutePath);
}

std::string maskUrl(std::string_view url) {
    std::string masked = maskPassword(url, url.find_first_of("/?#", authorityStart(url)));
    for (size_t separator = masked.find('?'); separator != NOWHERE; separator = masked.find('&', separator + 1)) {
        constexpr std::string_view KEY = "key=";
        if (masked.compare(separator + 1, KEY.size(), KEY) != 0) continue;
        const size_t value = separator + 1 + KEY.size();
        // When neither "&" nor "#" follows, the count is larger than what is left, and replace
        // stops at the end.
        masked.replace(value, masked.find_first_of("&#", value) - value, MASK);
    }
    return masked;
}

std::string maskProxyAddress(std::string_view address) {
    // Without a limit, a password that holds "/" or "?" is masked too.
    return maskPassword(address, NOWHERE);
}

}  // namespace engine
