#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A texture that a camera or a post effect draws into. It counts as opaque, and is not readable.
class RenderTexture final : public Texture {
public:
    /// A side below 1 counts as 1. A camera's target needs depth.
    RenderTexture(int width, int height, bool withDepth = false) : Texture(width, height), _withDepth(withDepth) {}

    /// Another size drops the content.
    void resize(int width, int height);

private:
    friend class Device;

    bool _withDepth;
    bool _likeScreen = false;  ///< See `Device::makeFrame`.
    GpuName _depth;
    GpuName _framebuffer;
};

}  // namespace engine
