#pragma once

#include <glm/vec2.hpp>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/render/gl/device.h"
#include "engine/render/loader.h"

namespace engine {

/// One draw that nobody sees: of a material with a mesh, of some passes of an effect's material, or else of a raw
/// image. It has the shader compiled for the states in which it is drawn.
struct WarmUp {
    std::shared_ptr<const Material> material;
    std::shared_ptr<const Mesh> sample;
    std::shared_ptr<const Texture> picture;
    std::vector<int> passes;   ///< Of an effect: the first reads a camera's frame, the others a render texture.
    bool depthTested = false;  ///< Of a raw image, into a camera's frame.
    /// Of an effect: the size of the frame that it first reads, and how many times the others halve it. The driver
    /// tells sides of a power of two from others, so the stand-ins' sides are like these.
    glm::ivec2 frame{3, 3};
    int shrink = 0;

    /// The name of the shader that it draws with: its material's, or the raw images'.
    std::string shaderName() const;
};

/// As the main thread draws it: into a camera's frame and then onto the screen.
void drawWarmUp(Device& device, const WarmUp& warmUp);
/// As a loader draws a copy of it, which leaves the device with the programs that the main thread is to take.
void drawWarmUpOnLoader(Device& device, const WarmUp& warmUp);

/// Warm-ups that the main thread takes one at a time and in order, each once a loader has drawn a copy of it off the
/// main thread. What the loader compiled is then in the driver's cache and its programs are linked, so that the main
/// thread's own draw only loads them.
class WarmUpQueue {
public:
    using Draw = std::function<void(Device& device, const WarmUp& warmUp)>;

    struct Ready {
        WarmUp warmUp;
        /// Made for the main context by the loader, which no longer uses them.
        Device::Programs programs;
    };

    /// The driver stores what it compiled on a thread of its own, a little after the draw.
    static constexpr double SECONDS_TO_STORE = 0.05;

    /// Without a loader, each warm-up is ready at once. `draw` runs on the loader's threads, and so does `clock`.
    WarmUpQueue(Loader* loader, Draw draw, const Clock& clock)
        : _loader(loader), _draw(std::move(draw)), _clock(clock) {}
    WarmUpQueue(const WarmUpQueue&) = delete;
    WarmUpQueue& operator=(const WarmUpQueue&) = delete;
    ~WarmUpQueue();

    /// `copy` is drawn by the loader and touched by nothing else; without one, the main thread does all the work.
    void push(WarmUp warmUp, std::optional<WarmUp> copy);
    bool empty() const { return _waiting.empty(); }
    /// From now on the main thread does all the work; those pushed before keep their loader's.
    void leaveLoader() { _loader = nullptr; }
    /// Of those waiting, how many draw a raw image on the screen.
    int pictures() const { return _pictures; }

    /// Whether the loader has drawn the first warm-up and the driver has had the time to store it.
    bool hasReady() const;
    /// The name of the shader that the first warm-up draws with.
    std::string firstShader() const;
    /// The first warm-up, once it is ready; it leaves the queue.
    std::optional<Ready> takeReady();

private:
    /// Written by a loader's thread before it is marked ready.
    struct Preparation {
        std::atomic<bool> ready = false;
        double readyAt = 0;
        Device::Programs programs;
    };

    struct Waiting {
        WarmUp warmUp;
        std::shared_ptr<Preparation> preparation;
    };

    Loader* _loader;
    Draw _draw;
    const Clock& _clock;
    std::deque<Waiting> _waiting;
    int _pictures = 0;
};

}  // namespace engine
