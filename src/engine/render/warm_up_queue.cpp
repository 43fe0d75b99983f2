#include "engine/render/warm_up_queue.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/render_texture.h"

namespace engine {

namespace {

/// Of a warm-up: a camera's frame, the screen, or both in that order. Raw images are drawn onto the screen, and tested
/// for depth into frames too; an effect's passes draw into render textures, with the frame.
enum class Targets { Frame, Screen, Both };

/// A software rasteriser compiles a shader anew for each kind of target, and only once something is drawn with it.
void drawInto(Device& device, const WarmUp& warmUp, Targets kinds) {
    if (!warmUp.passes.empty()) {
        if (kinds == Targets::Screen) return;
        const glm::ivec2 shrunk = warmUp.frame >> warmUp.shrink;
        std::shared_ptr<const RenderTexture> source =
            device.makeFrame(Device::standInSide(warmUp.frame.x), Device::standInSide(warmUp.frame.y));
        for (const int pass : warmUp.passes) {
            auto target = std::make_shared<RenderTexture>(Device::standInSide(shrunk.x), Device::standInSide(shrunk.y));
            device.setTarget(target.get());
            device.cover(*source, *warmUp.material, pass);
            source = std::move(target);
        }
        return;
    }
    const auto frame = device.makeFrame(1, 1);
    std::vector<RenderTexture*> targets;
    if (kinds != Targets::Screen && (warmUp.material || warmUp.depthTested)) targets.push_back(frame.get());
    if (kinds != Targets::Frame) targets.push_back(nullptr);
    const auto corner = [](float x, float y) { return QuadVertex{{x, y, 0}, {x, y}, {255, 255, 255, 255}}; };
    const QuadVertex square[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    for (RenderTexture* target : targets) {
        device.setTarget(target);
        device.setViewport({0, 0, 1, 1});
        if (warmUp.material)
            device.draw(*warmUp.sample, *warmUp.material, Matrix4(1));
        else
            device.drawQuads(square, triangles, *warmUp.picture, warmUp.depthTested);
    }
}

}  // namespace

void drawWarmUp(Device& device, const WarmUp& warmUp) {
    drawInto(device, warmUp, Targets::Both);
}

/// What a program compiles to in the driver's cache matches the main thread's only for the first state in which the
/// loader draws it, so each kind of target has a program of its own. The main thread takes the last. An effect draws
/// into render textures alone, and keeps the programs of its only round.
void drawWarmUpOnLoader(Device& device, const WarmUp& warmUp) {
    if (!warmUp.passes.empty()) return drawInto(device, warmUp, Targets::Frame);
    for (const Targets kind : {Targets::Frame, Targets::Screen}) {
        device.takePrograms();
        drawInto(device, warmUp, kind);
    }
}

std::string WarmUp::shaderName() const {
    return (material ? material->shader() : Shader::quads()).name;
}

WarmUpQueue::~WarmUpQueue() = default;

void WarmUpQueue::push(WarmUp warmUp, std::optional<WarmUp> copy) {
    auto preparation = std::make_shared<Preparation>();
    if (_loader && copy) {
        _loader->post([preparation, copy = std::move(*copy), draw = _draw, &clock = _clock](Device* device) {
            if (device) {
                draw(*device, copy);
                preparation->programs = device->takePrograms();
                // What it drew is done before the main context uses the programs.
                device->finish();
            }
            preparation->readyAt = clock.seconds() + SECONDS_TO_STORE;
            preparation->ready.store(true, std::memory_order_release);
        });
    } else {
        preparation->ready = true;
    }
    if (warmUp.picture && !warmUp.depthTested) ++_pictures;
    _waiting.push_back({std::move(warmUp), std::move(preparation)});
}

bool WarmUpQueue::hasReady() const {
    if (_waiting.empty()) return false;
    const Preparation& preparation = *_waiting.front().preparation;
    return preparation.ready.load(std::memory_order_acquire) && _clock.seconds() >= preparation.readyAt;
}

std::string WarmUpQueue::firstShader() const {
    return _waiting.empty() ? std::string() : _waiting.front().warmUp.shaderName();
}

std::optional<WarmUpQueue::Ready> WarmUpQueue::takeReady() {
    if (!hasReady()) return std::nullopt;
    Waiting first = std::move(_waiting.front());
    _waiting.pop_front();
    if (first.warmUp.picture && !first.warmUp.depthTested) --_pictures;
    return Ready{std::move(first.warmUp), std::move(first.preparation->programs)};
}

}  // namespace engine
