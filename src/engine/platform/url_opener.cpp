#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "core/errors.h"

namespace engine {

SystemUrlOpener::~SystemUrlOpener() {
    forgetEndedProcesses();
}

void SystemUrlOpener::open(const std::string& url) {
    // The opener would take the one for an option, and the other for the end of the link.
    if (url.empty() || url.front() == '-' || url.find('\0') != std::string::npos)
        throw core::ArgumentError("This is no link that can be opened");

    forgetEndedProcesses();
    std::string argument = url;
    const std::array<char*, 3> arguments = {_program.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (const int error = posix_spawnp(&process, _program.c_str(), nullptr, nullptr, arguments.data(), environ))
        throw core::IoError("Cannot open a link with " + _program + " : " + std::generic_category().message(error));
    _processes.push_back(process);
}

size_t SystemUrlOpener::longestUrl() const {
    // What Linux allows one argument of a program, less some room for the opener to pass it on.
    return 120 * size_t{1024};
}

void SystemUrlOpener::forgetEndedProcesses() {
    std::erase_if(_processes, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
