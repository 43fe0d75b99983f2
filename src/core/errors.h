#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace core {

/// The base of the project's exceptions: a message and, where it wraps another exception, that one.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// A caller passed a value that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// The operation does not fit the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// An absent object was used.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// A text or a document does not read as what it should be.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A file or a connection could not be read or written.
class IoError : public Error {
public:
    using Error::Error;
};

/// The exception's message alone; empty for no exception.
std::string messageOf(const std::exception_ptr& exception);

/// The full text form, "type: message ---> inner type: inner message"; empty for no exception.
std::string describe(const std::exception_ptr& exception);

/// What a pointer or an optional holds. Throws NullReferenceError naming `what` when it holds nothing.
template <class Pointer>
decltype(auto) required(const Pointer& pointer, const char* what) {
    if (!pointer) throw NullReferenceError(std::string(what) + " is absent");
    return *pointer;
}

}  // namespace core
