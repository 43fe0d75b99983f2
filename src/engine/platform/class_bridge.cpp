/*
 * Finds classes and their static methods by name and calls them with arguments checked at run
 * time.
 */
#include "engine/platform/class_bridge.h"

#include <algorithm>

#include "core/errors.h"

namespace engine {

BridgeValue BridgedClass::callStatic(const std::string& method, const std::vector<BridgeValue>& arguments) const {
    const auto found = _methods.find(method);
    const auto isOfKind = [](const BridgeValue& argument, size_t kind) { return argument.index() == kind; };
    // Count and kinds must match exactly, with no conversion: an int (index 1) does not pass for a
    // bool (index 0). The stored caller relies on this when it reads each argument by position and
    // type.
    if (found == _methods.end() || !std::ranges::equal(arguments, found->second.parameterKinds, isOfKind))
        throw core::InvalidOperationError("No static method " + _name + "." + method + " takes these arguments");
    return found->second.call(arguments);
}

void ClassBridge::add(BridgedClass bridged) {
    const auto shared = std::make_shared<const BridgedClass>(std::move(bridged));
    // emplace leaves an existing entry untouched.
    _classes.emplace(shared->name(), shared);
}

std::shared_ptr<const BridgedClass> ClassBridge::getClass(const std::string& name) const {
    const auto found = _classes.find(name);
    if (found == _classes.end()) throw core::InvalidOperationError("Class not found : " + name);
    return found->second;
}

}  // namespace engine
