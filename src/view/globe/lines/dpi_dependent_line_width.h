#pragma once

namespace kav::view::utils {

/// A width in pixels that grows with the screen's density from `_minDpi` on, through the reference and beyond.
struct DpiDependentLineWidth {
    float _minLineWidth = 6;
    float _minDpi = 96;
    float _referenceLineWidth = 12;
    float _referenceDpi = 300;

    float getLineWidth() const;
};

}  // namespace kav::view::utils
