#pragma once

#include <string>
#include <string_view>

namespace engine {

/// For a query or a form: a space becomes "+", and every byte but ASCII letters, digits and ( ) * - . _ ~ becomes "%"
/// and two lower-case hexadecimal digits.
std::string escapeUrl(std::string_view text);

/// The URL as it goes on the wire: blanks, control characters and non-ASCII bytes are escaped, escapes are kept.
/// Throws FormatError when it is no absolute URL.
std::string wireUrl(std::string_view url);

/// The host of an absolute URL, in lower case; empty for a file. Throws FormatError when it is no such URL.
std::string urlHost(const std::string& url);

/// The path of an absolute URL, with its escapes decoded. Throws FormatError when it is no such URL.
std::string urlPath(const std::string& url);

/// The last segment of an absolute URL's path, with its escapes decoded. Throws FormatError when it is no such URL.
/// It may be empty or "..", and may hold a slash that was escaped: check it before it names a file.
std::string urlFileName(const std::string& url);

/// The "file://" URL of a path, escaped so that a blank, "%", "?" or "#" in a name does no harm.
std::string fileUrl(std::string_view absolutePath);

/// The URL as it may be logged or shown: "***" stands for its password and for the value of a parameter "key".
std::string maskUrl(std::string_view url);

/// A proxy's address, valid or not, with "***" for its password.
std::string maskProxyAddress(std::string_view address);

}  // namespace engine
