// The least a frame can cost on this machine's rasteriser, and so the unit of the application's targets: one bare, lit
// and textured sphere at 1280x800, as large as the globe is from farthest away. Prints the median milliseconds.

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/render/offscreen_surface.h"

namespace {

constexpr int FRAMES = 200;
// Makes 8,192 quads, or 49,152 vertices at six for each quad.
constexpr glm::ivec2 QUADS{128, 64};

// Turns `uv` into longitude and latitude and these into `up`, which on a unit sphere is both the
// position and the normal. The w of 3 - up.z sets the eye three radii from the centre, and the
// factor 800/1280 keeps the sphere round on the wide surface. With `turn` 0, uv (0, 0.5) gives up
// (0, 0, 1) and lands in the middle of the picture.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 uv;
uniform float turn;
out vec2 place;
out vec3 up;
const vec2 FOCAL_LENGTH = 2.1445 * vec2(800.0 / 1280.0, 1.0);
void main() {
    vec2 angles = (uv - vec2(0.0, 0.5)) * radians(vec2(360.0, 180.0)) + vec2(turn, 0.0);
    place = uv;
    up = vec3(sin(angles.x) * cos(angles.y), sin(angles.y), cos(angles.x) * cos(angles.y));
    gl_Position = vec4(up.xy * FOCAL_LENGTH, 0.0, 3.0 - up.z);
})";

// Subtracting 0.5 lets the slopes tilt the normal either way. The light comes from the viewer's
// side, so the z of the tilted normal is its strength, cut off at 0; its 32nd power makes a narrow
// highlight where the water map is bright.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D ground, slopes, water;
in vec2 place;
in vec3 up;
out vec4 pixel;
void main() {
    float light = max(normalize(up + texture(slopes, place).xyz - 0.5).z, 0.0);
    pixel = vec4(texture(ground, place).rgb * light + texture(water, place).r * pow(light, 32.0), 1.0);
})";

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

// Leaves the program in use, which the later `glUniform` calls rely on, since they set the
// uniforms of the current program.
GLuint useProgram() {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(program);
    glUseProgram(program);
    return program;
}

// Fills a map twice as wide as high with one 32-bit number for each RGBA texel; a height of 2048
// takes 32 MiB. The sampler must belong to the program in use.
void bindMapOfNoise(GLint sampler, int unit, int height) {
    std::vector<std::uint32_t> texels(size_t{2} * height * height);
    // Fixed seeds give the same noise in every run. The 1 is needed because `minstd_rand` treats
    // seed 0 as 1, which would make the maps of units 0 and 1 start alike.
    std::generate(texels.begin(), texels.end(), std::minstd_rand(unit + 1));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // The unit is selected before binding, so that each map stays bound to its own unit while the
    // sphere is drawn.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2 * height, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The minifying filter below reads mipmaps, and without a full set of them the texture would
    // be incomplete and sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glUniform1i(sampler, unit);
}

/// Returns the number of its vertices.
GLsizei bindSphere() {
    std::vector<glm::vec2> uv;
    // Two triangles for each quad, their corners counterclockwise as seen from outside. Culling
    // depends on this order: it drops the sphere's far side, so that only the near one is shaded.
    for (int y = 0; y < QUADS.y; ++y)
        for (int x = 0; x < QUADS.x; ++x)
            for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
                uv.push_back((glm::vec2(x, y) + corner) / glm::vec2(QUADS));
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uv.size() * sizeof(glm::vec2)), uv.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    return static_cast<GLsizei>(uv.size());
}

}  // namespace

int main() {
    // The surface comes first, as the GL calls after it need a current context.
    engine::OffscreenSurface surface;
    surface.prepare(1280, 800);
    glViewport(0, 0, 1280, 800);
    glEnable(GL_CULL_FACE);

    const GLuint program = useProgram();
    bindMapOfNoise(glGetUniformLocation(program, "ground"), 0, 2048);
    bindMapOfNoise(glGetUniformLocation(program, "slopes"), 1, 1024);
    bindMapOfNoise(glGetUniformLocation(program, "water"), 2, 1024);
    const GLsizei vertices = bindSphere();

    const engine::SystemClock clock;
    std::vector<double> seconds;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double start = clock.seconds();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Turns by a hundredth of a radian a frame, about 2 radians over the whole run.
        glUniform1f(glGetUniformLocation(program, "turn"), static_cast<float>(frame) / 100);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        // Waits until the frame is really drawn; otherwise the clock might time little more than
        // the queueing of commands.
        glFinish();
        seconds.push_back(clock.seconds() - start);
    }
    std::sort(seconds.begin(), seconds.end());
    // With 200 sorted times this is the one at index 100, the upper of the two middle ones. A few
    // slow frames hardly move it.
    fmt::print("{:.2f}\n", seconds[FRAMES / 2] * 1000);
}
