/*
 * Holds the table of appender classes that a configuration can name, with a way to create each and
 * to set its properties from text. A caller finds a type by name, creates an appender and passes
 * it with a text to the properties of that same type. The table is built from member function
 * pointers, so the parameter type of a setter decides how its text is converted.
 */
#include "infrastructure/logging/appenders/appender_types.h"

#include "core/numbers.h"
#include "core/text.h"
#include "core/type_name.h"
#include "infrastructure/logging/appenders/console_appenders.h"
#include "infrastructure/logging/appenders/file_appender.h"
#include "infrastructure/logging/appenders/socket_appenders.h"
#include "infrastructure/logging/appenders/ui_text_appender.h"

namespace halcyra::logging::appenders {

namespace {

using Property = AppenderType::Property;

template <class Value>
Value convertValue(const std::string& text) {
    // A string does not convert to bool, so that case needs a parser. Other types must be
    // constructible from a string.
    if constexpr (std::is_same_v<Value, bool>)
        return core::parseBoolean(text);
    else
        return Value(text);
}

template <class Owner, class Value>
Property property(const char* name, void (Owner::*setter)(Value)) {
    // The cast is unchecked, so a property may only be applied to an appender that really is an
    // Owner. Using the type that created the appender ensures this.
    return {name, [setter](Appender& appender, const std::string& text) {
                (static_cast<Owner&>(appender).*setter)(convertValue<Value>(text));
            }};
}

template <class T>
AppenderType typeWith(std::vector<Property> properties) {
    // Every type gets "name" here, so the table below lists only what is particular to each class.
    properties.push_back(property("name", &Appender::setName));
    return {core::typeName<T>(), []() -> std::shared_ptr<Appender> { return std::make_shared<T>(); },
            std::move(properties)};
}

std::vector<AppenderType> allTypes() {
    const Property layout = property("layout", &AppenderWithLayout::setLayout);
    const Property address = property("address", &SocketAppender::setAddress);
    const Property encoding = property("encoding", &SocketAppender::setEncoding);
    return {
        typeWith<EngineConsoleAppender>({layout}),
        typeWith<SystemConsoleAppender>({property("useErrorStream", &SystemConsoleAppender::setUseErrorStream)}),
        typeWith<UITextAppender>({layout}),
        typeWith<FileAppender>({layout, property("filename", &FileAppender::setFilename),
                                property("append", &FileAppender::setAppend),
                                property("autoFlush", &FileAppender::setAutoFlush)}),
        typeWith<BasicSocketAppender>({address, encoding, property("layout", &BasicSocketAppender::setLayout)}),
        typeWith<ChainsawSocketAppender>({address, encoding}),
    };
}

}  // namespace

const AppenderType* AppenderType::find(std::string_view fullName) {
    // Built once, on the first call, and never changed afterwards, so the returned pointers stay
    // valid and can be compared.
    static const std::vector<AppenderType> types = allTypes();
    // The full name must match exactly, case included, unlike the property names below.
    for (const AppenderType& type : types)
        if (type.fullName == fullName) return &type;
    return nullptr;
}

const Property* AppenderType::findProperty(std::string_view name) const {
    for (const Property& candidate : properties)
        if (core::equalsIgnoringCase(candidate.name, name)) return &candidate;
    return nullptr;
}

}  // namespace halcyra::logging::appenders
