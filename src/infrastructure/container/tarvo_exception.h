#pragma once

#include "core/errors.h"

namespace tarvo::inline misc {

/// Every failure of the container.
class TarvoException : public core::Error {
public:
    using Error::Error;
};

}  // namespace tarvo::inline misc
