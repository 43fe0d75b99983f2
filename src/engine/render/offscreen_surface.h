#pragma once

#include "engine/render/surface.h"

namespace engine {

/// A surface in memory, which needs no display.
class OffscreenSurface final : public Surface {
public:
    /// Throws InvalidOperationError when the machine offers no OpenGL ES 3.
    explicit OffscreenSurface(int loaderThreads = 0);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface() override;

    void prepare(int width, int height) override;
    int loaderThreads() const override { return _loaderThreads; }

private:
    void* _display = nullptr;
    void* _config = nullptr;
    void* _context = nullptr;
    void* _buffer = nullptr;
    int _width = 0;
    int _height = 0;
    int _loaderThreads;
};

}  // namespace engine
