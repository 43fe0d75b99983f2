#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// Something that renderers share. It remembers the layers it has been drawn on, so that a change redraws just those.
class DrawnAsset {
public:
    void noteDrawnOn(Layer layer) const { _layers |= maskOf(layer); }

protected:
    void markChanged();

private:
    mutable LayerMask _layers = 0;
};

}  // namespace engine
