/*
 * Builds the error for ListElement::as when the requested class is neither the object's exact
 * class nor the one it was given as.
 */
#include "ui/components/lists/list_element.h"

#include "core/errors.h"

namespace kav::ui::utils::components {

void ListElement::throwNotA(const std::type_info& wanted) const {
    throw core::ArgumentError("The element is a " + core::typeName(*_type) + ", not a " + core::typeName(wanted));
}

}  // namespace kav::ui::utils::components
