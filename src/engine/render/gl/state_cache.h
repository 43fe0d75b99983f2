#pragma once

#include <array>
#include <optional>

#include "engine/render/material.h"

namespace engine {

/// What the context was last told to use, so that a draw sends only what differs from the one before: the driver
/// checks its whole state again after most calls, even those that change nothing. Main thread of its context only.
class StateCache {
public:
    void useProgram(unsigned program);
    /// Leaves the unit active.
    void bindTexture(int unit, unsigned texture);
    /// For an upload, which binds the texture that it makes.
    void activateUnit(int unit);
    void noteBound(unsigned texture);
    void bindVertexArray(unsigned layout);

    /// Blending, colour and depth writes, the depth test and culling.
    void setRenderState(const RenderState& state);
    void setColorWrite(bool write);
    void setDepthWrite(bool write);
    void setScissorTest(bool test);

    /// Once the driver has deleted objects, whose names it may give out again.
    void forgetBindings();

private:
    static constexpr int UNITS = 16;

    std::optional<unsigned> _program;
    std::optional<unsigned> _layout;
    std::optional<int> _activeUnit;
    std::array<std::optional<unsigned>, UNITS> _textures;

    std::optional<bool> _blend;
    std::optional<bool> _colorWrite;
    std::optional<bool> _depthEnabled;
    std::optional<bool> _depthTest;
    std::optional<bool> _depthWrite;
    std::optional<Cull> _cull;
    std::optional<bool> _scissorTest;
};

}  // namespace engine
