#pragma once

#include <mutex>
#include <vector>

#include "engine/render/gl/gpu_name.h"

namespace engine {

class GpuName::Ledger {
public:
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
    int _textures = 0;
    int _alive = 0;
    int _everMade = 0;
};

}  // namespace engine
