/*
 * Holds the throw for an empty Handle, so that handle.h needs no exception types.
 */
#include "core/handle.h"

#include "core/errors.h"

namespace core {

void throwEmptyHandle() {
    throw NullReferenceError("The object was never set or has been destroyed");
}

}  // namespace core
