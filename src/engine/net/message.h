#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// What goes to a server and what comes back, for both kinds of web request.
namespace engine {

/// Names with their values, in the order in which they are sent.
using Fields = std::vector<std::pair<std::string, std::string>>;

inline constexpr char FORM_CONTENT_TYPE[] = "application/x-www-form-urlencoded";

/// The body of a form: "name=value&name=value", names and values escaped.
std::string encodeForm(const Fields& fields);

/// The cookies that the requests sharing it have received. Safe from any thread.
class CookieContainer {
private:
    friend class Transfer;

    std::mutex _mutex;
    std::vector<std::string> _lines;  ///< In the form of a cookie file, later ones overriding earlier ones.
};

struct Request {
    std::string url;                  ///< http, https or file.
    std::optional<std::string> body;  ///< Makes it a POST.
    Fields headers;
    std::string proxy;  ///< Empty for a direct connection.
    bool allowAutoRedirect = true;
    bool keepAlive = true;
    std::shared_ptr<CookieContainer> cookieContainer;
};

struct Response {
    std::optional<std::string> error;  ///< What went wrong, an HTTP error status included. It holds no secrets.
    std::string url;                   ///< Where the redirects ended.
    std::string headers;               ///< Of the last answer, as they came: the status line, then one a line.
    std::string body;                  ///< Decompressed.

    /// The body as valid UTF-8. It is taken to be that already, unless a byte-order mark says UTF-16 or UTF-32.
    std::string text() const;
};

}  // namespace engine
