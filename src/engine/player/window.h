#pragma once

#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/render/surface.h"

struct SDL_Window;

namespace engine {

struct PlayerOptions;

/// The application's window and its graphics context. There is one at a time.
class Window final : public Surface {
public:
    /// A software rasteriser compiles a shader for some tens of milliseconds on one core.
    static constexpr int LOADER_THREADS = 3;

    /// Throws InvalidOperationError without a display or without OpenGL ES 3.
    Window(const std::string& title, const PlayerOptions& options);

    /// As it is now.
    Screen screen() const;
    /// The pixels to one of the units in which the window system tells where the mouse is.
    float pixelsPerUnit() const;
    double secondsPerRefresh() const;

    void present() override;
    int loaderThreads() const override { return LOADER_THREADS; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    float _dpi = 0;
};

}  // namespace engine
