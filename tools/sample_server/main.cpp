/*
 * Runs one sample server as a process: it starts the server, fills the resources folder if one is
 * named, prints the address and sleeps until an ending signal, after which the server's destructor
 * stops it.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

#include "sample_server/content_layout.h"
#include "sample_server/sample_server.h"

int main(int argc, char** argv) try {
    CLI::App app("Serves the sample fleet on loopback until it is interrupted. Its first line is its address.");
    int port = sample::layout::usualPort;
    std::string resources;
    app.add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--write-resources", resources, "Fills a folder for --resources that points at this server");
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that only sigwait takes them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const sample::SampleServer server(port);
    if (!resources.empty()) server.writeResources(resources);
    fmt::print("{}\n", server.origin());
    // Output to a pipe is fully buffered, so without this a parent process would wait in vain for
    // the address while the program sleeps below.
    std::fflush(stdout);

    int received = 0;
    sigwait(&endings, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "kav-sample-server: {}\n", error.what());
    return 1;
}
