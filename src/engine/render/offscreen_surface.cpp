/*
 * Opens an EGL context that needs no screen, and gives it a pixel buffer of the size asked for.
 * The constructor makes the context current without a surface; `prepare` then binds a buffer to
 * it, and does so again when the size changes. Each failing step in either ends in the same
 * exception.
 */
#include "engine/render/offscreen_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "core/errors.h"

namespace engine {

namespace {

void require(bool succeeded) {
    if (!succeeded) throw core::InvalidOperationError("OpenGL ES 3 is not available without a display");
}

}  // namespace

OffscreenSurface::OffscreenSurface(int loaderThreads)
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)), _loaderThreads(loaderThreads) {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES3_BIT,
                             EGL_BUFFER_SIZE,
                             24,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLint count = 0;
    // `eglChooseConfig` also succeeds when nothing matches, so the count has to be checked too.
    require(eglInitialize(_display, nullptr, nullptr) && eglChooseConfig(_display, wanted, &_config, 1, &count) &&
            count == 1);
    _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, version);
    require(_context && eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context));
}

// The display stays initialised: the whole process shares it, and ending it would unload the driver.
OffscreenSurface::~OffscreenSurface() {
    // A context that is still current is only marked for deletion, so it is released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_buffer) eglDestroySurface(_display, _buffer);
    eglDestroyContext(_display, _context);
}

void OffscreenSurface::prepare(int width, int height) {
    if (width == _width && height == _height) return;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface buffer = eglCreatePbufferSurface(_display, _config, size);
    require(buffer && eglMakeCurrent(_display, buffer, buffer, _context));
    // The old buffer goes only once the new one is current, so a failed creation leaves the former
    // buffer and size in use.
    if (_buffer) eglDestroySurface(_display, _buffer);
    _buffer = buffer;
    _width = width;
    _height = height;
}

}  // namespace engine
