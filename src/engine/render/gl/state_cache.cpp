/*
 * Remembers the last value sent for each piece of context state and calls OpenGL only when a new
 * one differs. An empty optional means unknown, so the first call for each state goes through.
 * This holds only while other code that changes the same state reports it, as noteBound does for
 * textures.
 */
#include "engine/render/gl/state_cache.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

/// Whether the value is a new one, which it then keeps.
template <class T>
bool changes(std::optional<T>& known, T value) {
    if (known == value) return false;
    known = value;
    return true;
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void StateCache::useProgram(unsigned program) {
    if (changes(_program, program)) glUseProgram(program);
}

void StateCache::activateUnit(int unit) {
    if (changes(_activeUnit, unit)) glActiveTexture(GL_TEXTURE0 + unit);
}

void StateCache::bindTexture(int unit, unsigned texture) {
    activateUnit(unit);
    // Units from 16 up are not remembered, so they are bound again each time.
    if (unit < UNITS && _textures[unit] == texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    noteBound(texture);
}

void StateCache::noteBound(unsigned texture) {
    if (_activeUnit && *_activeUnit < UNITS) _textures[*_activeUnit] = texture;
}

void StateCache::bindVertexArray(unsigned layout) {
    if (changes(_layout, layout)) glBindVertexArray(layout);
}

void StateCache::setRenderState(const RenderState& state) {
    if (changes(_blend, state.blend == Blend::Alpha)) setEnabled(GL_BLEND, *_blend);
    setColorWrite(state.blend != Blend::DepthOnly);
    // OpenGL writes depth only while the depth test is enabled. With depthTest false and
    // depthWrite true it is therefore enabled, and GL_ALWAYS below lets every fragment pass.
    if (changes(_depthEnabled, state.depthTest || state.depthWrite)) setEnabled(GL_DEPTH_TEST, *_depthEnabled);
    if (changes(_depthTest, state.depthTest)) glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    setDepthWrite(state.depthWrite);
    // Culling has to stay last, because an unchanged mode returns here.
    if (!changes(_cull, state.cull)) return;
    setEnabled(GL_CULL_FACE, state.cull != Cull::None);
    if (state.cull != Cull::None) glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void StateCache::setColorWrite(bool write) {
    if (changes(_colorWrite, write)) glColorMask(write, write, write, write);
}

void StateCache::setDepthWrite(bool write) {
    if (changes(_depthWrite, write)) glDepthMask(write);
}

void StateCache::setScissorTest(bool test) {
    if (changes(_scissorTest, test)) setEnabled(GL_SCISSOR_TEST, test);
}

// The active unit stays known, as it is a number and not the name of an object.
void StateCache::forgetBindings() {
    _program.reset();
    _layout.reset();
    _textures = {};
}

}  // namespace engine
