#pragma once

#include <functional>

#include "infrastructure/logging/appenders/appender.h"

namespace halcyra::logging::appenders {

/// An appender class as the configuration sees it: how to make one, and what can be set on it from text.
struct AppenderType {
    struct Property {
        const char* name;
        /// Throws FormatError when the text is no value of the property's type.
        std::function<void(Appender&, const std::string&)> set;
    };

    /// Null when there is no appender class of that full, dotted name.
    static const AppenderType* find(std::string_view fullName);

    /// Without regard to case; null when there is none.
    const Property* findProperty(std::string_view name) const;

    std::string fullName;
    std::shared_ptr<Appender> (*create)();
    std::vector<Property> properties;
};

}  // namespace halcyra::logging::appenders
