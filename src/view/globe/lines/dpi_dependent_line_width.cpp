/*
 * Interpolates linearly between two densities, which must differ: with the defaults, 198 dpi gives
 * 6 + 102 * 6 / 204 = 9 pixels.
 */
#include "view/globe/lines/dpi_dependent_line_width.h"

#include "engine/engine.h"

namespace kav::view::utils {

float DpiDependentLineWidth::getLineWidth() const {
    const float dpi = engine::screen().dpi;
    if (dpi < _minDpi) return _minLineWidth;
    return _minLineWidth + (dpi - _minDpi) * (_referenceLineWidth - _minLineWidth) / (_referenceDpi - _minDpi);
}

}  // namespace kav::view::utils
