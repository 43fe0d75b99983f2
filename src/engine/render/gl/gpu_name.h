#pragma once

#include <memory>

namespace engine {

enum class GpuKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns one object of a graphics context. It may go on any thread, and before or after the context: the object is
/// deleted in the context's next frame.
class GpuName {
public:
    /// A context's objects: how many there are, and which wait to be deleted.
    class Ledger;

    GpuName() = default;
    /// Makes a new object in the current context.
    GpuName(const std::shared_ptr<Ledger>& ledger, GpuKind kind);
    GpuName(GpuName&& other) noexcept = default;
    GpuName& operator=(GpuName&& other) noexcept;
    ~GpuName();

    unsigned id() const { return _id; }
    /// False too once the context has gone.
    explicit operator bool() const { return !_ledger.expired(); }

private:
    void release();

    std::weak_ptr<Ledger> _ledger;
    GpuKind _kind = GpuKind::Texture;
    unsigned _id = 0;
};

}  // namespace engine
