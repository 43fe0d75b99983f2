#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/math.h"
#include "engine/render/gl/gpu_name.h"

namespace engine {

struct Shader;

/// One pass of a shader, compiled and linked.
class Program {
public:
    /// Where a uniform's value comes from: the material, or one of the engine's own in the prelude.
    enum class Source {
        Material,
        ObjectToWorld,
        ObjectToClip,
        WorldToClip,
        CameraPosition,
        LightDirection,
        ViewportSize,
        Time,
    };

    struct Uniform {
        std::string name;
        Source source;
        unsigned type;
        int location;
    };

    /// Throws IoError when the shader is not there, and FormatError with the compiler's words when it is wrong.
    Program(GpuName name, const Shader& shader, int pass);

    unsigned id() const { return _name.id(); }
    /// The ones it uses.
    const std::vector<Uniform>& uniforms() const { return _uniforms; }

    // Of one of its uniforms, in use. The program keeps what it was given, so these send only a value that it does
    // not hold yet.

    /// A float or vector takes as many components as it has.
    void set(const Uniform& uniform, const Vector4& value);
    void set(const Uniform& uniform, const Matrix4& value);
    void setUnit(const Uniform& uniform, int unit);

private:
    void listUniforms();
    /// Whether the value differs from the one held, which it then becomes.
    bool changes(const Uniform& uniform, const Matrix4& value);

    GpuName _name;
    std::vector<Uniform> _uniforms;
    /// By uniform; a vector or a unit fills the first column. Empty until set.
    std::vector<std::optional<Matrix4>> _held;
};

}  // namespace engine
