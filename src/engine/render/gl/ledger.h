#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/render/gl/gpu_name.h"

namespace engine {

class GpuName::Ledger {
public:
    /// From any thread of a context that shares its objects.
    void noteMade(GpuKind kind);
    /// From any thread.
    void noteDropped(GpuKind kind, unsigned id);
    void deleteDropped();

    int textures() const { return _textures; }
    int alive() const { return _alive; }
    int everMade() const { return _everMade; }

private:
    std::mutex _mutex;
    std::vector<std::pair<GpuKind, unsigned>> _dropped;
    std::atomic<int> _textures = 0;
    std::atomic<int> _alive = 0;
    std::atomic<int> _everMade = 0;
};

}  // namespace engine
