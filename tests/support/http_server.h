#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/certificate_authority.h"

namespace support {

/// A web server on a free loopback port that gives prepared answers and remembers what it was asked. It answers 404 to
/// everything else, and serves as a proxy when a whole URL is given for a path. It stops at once when the engine that
/// holds connections to it has shut down, so it is best a member of the test.
class HttpServer {
public:
    enum class Delivery {
        Whole,
        Compressed,
        Chunked,   ///< Without a length.
        CutShort,  ///< Closes the connection after half of the body.
        Stalled,   ///< Falls silent after half of the body.
        Endless,   ///< The body again and again, with a length of 10 GiB.
        EndlessChunked,
        Trickled,  ///< Never ends: 200 blanks every tenth of a second, in place of the body.
        Late,      ///< Says nothing for two seconds, then answers whole.
    };

    struct Answer {
        std::string body;
        int status = 200;
        std::multimap<std::string, std::string> headers;
        Delivery delivery = Delivery::Whole;
    };

    struct Request {
        std::string method;
        std::string target;  ///< As it came, with the query.
        std::map<std::string, std::string> headers;
        std::string body;
        int clientPort = 0;
    };

    HttpServer();
    /// Speaks TLS.
    explicit HttpServer(const Identity& identity);
    ~HttpServer();

    /// Gives the path's URL.
    std::string serve(const std::string& path, Answer answer);
    /// "http://127.0.0.1:port" and the path.
    std::string url(const std::string& path = "") const;

    std::vector<Request> requests() const;
    Request lastRequest() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// A loopback port that is taken but where no server answers.
class DeadPort {
public:
    enum class Behaviour { Refuses, StaysSilent };

    explicit DeadPort(Behaviour behaviour);
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;
    ~DeadPort();

    std::string url(const std::string& scheme = "http") const;

private:
    int _socket;
};

}  // namespace support
