/*
 * Builds readable type names by demangling the ABI's symbol and then rewriting the text step by
 * step.
 */
#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/text.h"

namespace core {

namespace {

std::string demangled(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    // The result is null when the symbol cannot be demangled, and the symbol itself then serves as
    // the name.
    return name ? name.get() : symbol;
}

}  // namespace

std::string typeName(const std::type_info& type) {
    static const std::string spelledOutString = demangled(typeid(std::string).name());
    // Must precede the change of "::" to ".", as the spelled-out string contains colons itself.
    std::string name = replaceAll(demangled(type.name()), spelledOutString, "string");
    // The demangler parts nested closing brackets, "> >", and the shortened std::string leaves that blank behind.
    name = replaceAll(name, " >", ">");
    return replaceAll(replaceAll(name, "(anonymous namespace)::", ""), "::", ".");
}

std::string shortTypeName(const std::type_info& type) {
    const std::string name = typeName(type);
    // Searching back from the first '<' skips dots in template arguments: "a.Box<b.C>" gives
    // "Box<b.C>". Without a '<' the whole name is searched.
    const size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace core
