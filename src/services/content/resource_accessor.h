#pragma once

#include "services/content/content_tasks.h"

namespace kav::services::resourceAccessor {

/// Reads files by their relative paths. Main thread only.
class ResourceAccessor {
public:
    virtual ~ResourceAccessor() = default;

    virtual TextureTask loadTexture(const std::string& path) = 0;
    virtual TextTask loadTextAsset(const std::string& path) = 0;
};

}  // namespace kav::services::resourceAccessor
