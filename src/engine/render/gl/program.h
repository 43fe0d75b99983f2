#pragma once

#include <string>
#include <vector>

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

private:
    void listUniforms();

    GpuName _name;
    std::vector<Uniform> _uniforms;
};

}  // namespace engine
