/*
 * Closes a descriptor exactly when its owner goes, with -1 standing for none. Ownership moves but
 * is not copied, and `systemError` words the failures of system calls.
 */
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "core/errors.h"

namespace halcyra::logging {

/// Owns an open file or socket, if any.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // The old number is closed when `other` is destroyed, not here.
        std::swap(_number, other._number);
        return *this;
    }
    ~FileDescriptor() {
        if (*this) ::close(_number);
    }

    int get() const { return _number; }
    // 0 is a valid descriptor, so only negative numbers mean none.
    explicit operator bool() const { return _number >= 0; }

private:
    int _number;
};

/// "`what` : the system's words for the error"
inline core::IoError systemError(const std::string& what, int error = errno) {
    return core::IoError(what + " : " + std::generic_category().message(error));
}

}  // namespace halcyra::logging
