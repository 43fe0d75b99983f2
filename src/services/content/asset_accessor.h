#pragma once

#include "services/content/content_tasks.h"

namespace kav::services::kavResourceAccessor {

/// The footprints' flat maps and their thumbnails. Main thread only.
class AssetAccessor {
public:
    virtual ~AssetAccessor() = default;

    virtual TextureTask GetTexture(const model::FootprintImage& image) = 0;
    /// The file as the asset server has it.
    virtual BytesTask GetTextureBytes(const model::FootprintImage& image) = 0;
};

}  // namespace kav::services::kavResourceAccessor
