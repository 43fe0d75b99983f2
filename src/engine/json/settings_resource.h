#pragma once

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/json/mapping.h"
#include "engine/storage/resources.h"

namespace engine::json {

/// `overwrite` with the text of a resource. An error names the resource, since an operator may have written it.
template <class T>
void overwriteFromResource(std::string_view name, T& target) {
    try {
        overwrite(resources().read(name), target);
    } catch (const core::FormatError& error) {
        throw core::FormatError(std::string(name) + " : " + error.what());
    }
}

}  // namespace engine::json
