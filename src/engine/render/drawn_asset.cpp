#include "engine/render/drawn_asset.h"

#include "engine/engine.h"

namespace engine {

void DrawnAsset::markChanged() {
    if (_layers == 0 || !Engine::exists()) return;
    for (Layer layer = 0; layer < LAYER_COUNT; ++layer)
        if (_layers & maskOf(layer)) Engine::current().markChanged(layer);
    // Only being drawn again shows that it is still in sight.
    _layers = 0;
}

}  // namespace engine
