/*
 * Makes graphics objects and puts off their deletion. The constructor calls OpenGL at once and so
 * needs a current context; dropping a name makes no such call, but only adds its kind and id to
 * the ledger's list, which deleteDropped empties later with a context current. The link to the
 * ledger is weak, so a name that outlives the ledger drops without effect.
 */
#include "engine/render/gl/gpu_name.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/ledger.h"

namespace engine {

GpuName::GpuName(const std::shared_ptr<Ledger>& ledger, GpuKind kind) : _ledger(ledger), _kind(kind) {
    switch (kind) {
        case GpuKind::Texture: glGenTextures(1, &_id); break;
        case GpuKind::Buffer: glGenBuffers(1, &_id); break;
        case GpuKind::VertexArray: glGenVertexArrays(1, &_id); break;
        case GpuKind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case GpuKind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case GpuKind::Program: _id = glCreateProgram(); break;
    }
    ledger->noteMade(kind);
}

GpuName& GpuName::operator=(GpuName&& other) noexcept {
    // Without this check a self-move would queue the id for deletion while the name still holds
    // it.
    if (this == &other) return *this;
    release();
    // The move leaves the other's link empty, so its destructor queues nothing and the id keeps
    // one owner.
    _ledger = std::move(other._ledger);
    _kind = other._kind;
    _id = other._id;
    return *this;
}

GpuName::~GpuName() {
    release();
}

void GpuName::release() {
    if (const auto ledger = _ledger.lock()) ledger->noteDropped(_kind, _id);
}

void GpuName::Ledger::noteMade(GpuKind kind) {
    if (kind == GpuKind::Texture) ++_textures;
    ++_alive;
    ++_everMade;
}

void GpuName::Ledger::noteDropped(GpuKind kind, unsigned id) {
    const std::lock_guard lock(_mutex);
    _dropped.emplace_back(kind, id);
}

void GpuName::Ledger::deleteDropped() {
    const std::lock_guard lock(_mutex);
    for (const auto& [kind, id] : _dropped) {
        switch (kind) {
            case GpuKind::Texture: glDeleteTextures(1, &id); break;
            case GpuKind::Buffer: glDeleteBuffers(1, &id); break;
            case GpuKind::VertexArray: glDeleteVertexArrays(1, &id); break;
            case GpuKind::Framebuffer: glDeleteFramebuffers(1, &id); break;
            case GpuKind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
            case GpuKind::Program: glDeleteProgram(id); break;
        }
        // Counted down here and not in noteDropped, so the totals include objects still waiting
        // for deletion.
        if (kind == GpuKind::Texture) --_textures;
        --_alive;
    }
    _dropped.clear();
}

}  // namespace engine
