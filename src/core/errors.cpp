/*
 * Turns an exception_ptr into text by rethrowing it, which gives access to the exception inside,
 * and catching it by type.
 */
#include "core/errors.h"

#include "core/type_name.h"

namespace core {

std::string messageOf(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::string describe(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        std::string text = typeName(typeid(error)) + ": " + error.what();
        // Follows the chain until an exception wraps nothing; one not derived from std::exception
        // ends it as "Unknown exception".
        if (const auto* ours = dynamic_cast<const Error*>(&error); ours && ours->inner())
            text += " ---> " + describe(ours->inner());
        return text;
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace core
