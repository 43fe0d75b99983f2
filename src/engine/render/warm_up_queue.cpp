#include "engine/render/warm_up_queue.h"

#include <utility>

namespace engine {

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

std::optional<WarmUpQueue::Ready> WarmUpQueue::takeReady() {
    if (!hasReady()) return std::nullopt;
    Waiting first = std::move(_waiting.front());
    _waiting.pop_front();
    if (first.warmUp.picture && !first.warmUp.depthTested) --_pictures;
    return Ready{std::move(first.warmUp), std::move(first.preparation->programs)};
}

}  // namespace engine
