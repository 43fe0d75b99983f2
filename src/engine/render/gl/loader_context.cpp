/*
 * Starts worker threads, each with an EGL context that shares objects with the caller's, and feeds
 * them from one queue. The contexts are created on the calling thread; run then makes one current
 * on its worker, builds a Device there and loops over takeJob until a stop is requested and the
 * queue is empty. The mutex guards the queue, while _running counts the workers that have not
 * finished cleaning up.
 */
#include "engine/render/gl/loader_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <optional>

#include "engine/platform/console.h"
#include "engine/render/gl/device.h"

namespace engine {

namespace {

/// Of the context current on this thread, or none for a context made without one.
EGLConfig configOf(EGLDisplay display, EGLContext context) {
    EGLint id = 0;
    EGLint count = 0;
    EGLConfig config = nullptr;
    if (!eglQueryContext(display, context, EGL_CONFIG_ID, &id) || id == 0) return nullptr;
    // With an id in the list eglChooseConfig ignores the other attributes, so at most one
    // configuration matches.
    const EGLint byId[] = {EGL_CONFIG_ID, id, EGL_NONE};
    return eglChooseConfig(display, byId, &config, 1, &count) && count == 1 ? config : nullptr;
}

/// Like the main context's screen, where the configuration allows, so that what is drawn to it compiles the same.
EGLSurface screenLike(EGLDisplay display, EGLConfig config) {
    EGLint types = 0;
    if (!config || !eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) || !(types & EGL_PBUFFER_BIT))
        return EGL_NO_SURFACE;
    const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    return eglCreatePbufferSurface(display, config, size);
}

}  // namespace

std::unique_ptr<LoaderContext> LoaderContext::share(std::shared_ptr<GpuName::Ledger> mainLedger, int threads) {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext main = eglGetCurrentContext();
    // eglCreateContext makes a context for the API bound to this thread, so that must be OpenGL
    // ES.
    if (display == EGL_NO_DISPLAY || main == EGL_NO_CONTEXT || eglQueryAPI() != EGL_OPENGL_ES_API) return nullptr;
    const EGLConfig config = configOf(display, main);
    std::unique_ptr<LoaderContext> loader(new LoaderContext(display, config, std::move(mainLedger)));
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    for (int count = 0; count < threads; ++count) {
        EGLContext context = eglCreateContext(display, config, main, version);
        // Fewer threads than asked for will do: if the second of 2 contexts fails, one worker
        // serves the whole queue.
        if (context == EGL_NO_CONTEXT) break;
        // Counted before the thread starts, since run counts down when it ends.
        ++loader->_running;
        loader->_threads.emplace_back(
            [&loader = *loader, context](const std::stop_token& stop) { loader.run(context, stop); });
    }
    if (loader->_threads.empty()) return nullptr;
    return loader;
}

LoaderContext::LoaderContext(void* display, void* config, std::shared_ptr<GpuName::Ledger> mainLedger)
    : _display(display), _config(config), _mainLedger(std::move(mainLedger)) {}

LoaderContext::~LoaderContext() {
    stop();
    // Clearing joins the threads, so no worker touches the queue when the loop below reads it
    // without the lock.
    _threads.clear();
    for (Job& job : _jobs) job(nullptr);
}

void LoaderContext::stop() {
    for (std::jthread& thread : _threads) thread.request_stop();
}

void LoaderContext::post(Job job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _jobsWaiting.notify_one();
}

bool LoaderContext::takeJob(Job& job, const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait returns whether jobs are queued, so those are still taken; it
    // gives false only when stopped with an empty queue.
    if (!_jobsWaiting.wait(lock, stop, [this] { return !_jobs.empty(); })) return false;
    job = std::move(_jobs.front());
    _jobs.pop_front();
    return true;
}

void LoaderContext::run(void* context, const std::stop_token& stop) {
    const EGLSurface screen = screenLike(_display, _config);
    const bool current = eglMakeCurrent(_display, screen, screen, context);
    {
        std::optional<Device> device;
        if (current) device.emplace(_mainLedger);
        for (Job job; takeJob(job, stop); job = nullptr) {
            console::guarded([&] { job(device ? &*device : nullptr); });
            // What the job drew with goes on this thread, in this context.
            job = nullptr;
            if (device) device->deleteDropped();
        }
        if (device) {
            device->takePrograms();
            // The device has to go while its context is still current, so before the context is
            // released below.
            device.reset();
        }
    }
    if (current) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (screen != EGL_NO_SURFACE) eglDestroySurface(_display, screen);
    eglDestroyContext(_display, context);
    // Pairs with the acquire load in stopped: whoever reads 0 there also sees the clean-up above
    // as done.
    _running.fetch_sub(1, std::memory_order_release);
}

}  // namespace engine
