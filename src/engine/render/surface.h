#pragma once

namespace engine {

/// Where frames go: an OpenGL ES 3.0 context whose default frame buffer has 8-bit colour and a depth buffer. It is
/// current on the engine's thread for as long as the surface lives.
class Surface {
public:
    virtual ~Surface() = default;

    /// Before each frame that is drawn, with the size of the engine's screen.
    virtual void prepare(int /*width*/, int /*height*/) {}
    /// After each frame that is drawn.
    virtual void present() {}
    /// Of threads with contexts that share this one's objects, on which shaders compile off the engine's thread.
    virtual int loaderThreads() const { return 0; }
};

}  // namespace engine
