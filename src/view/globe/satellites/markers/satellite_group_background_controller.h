#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace kav::ui::orbitalPage::satellites {

/// Fades the panel behind an opened group. A change made before its first frame shows with the next one.
class SatelliteGroupBackgroundController : public engine::Component {
public:
    virtual void changeGlobalAlpha(float alpha) = 0;
    virtual void changeOpeningAlpha(float ratio) = 0;
};

/// For a panel of two parts with a colour, whose alphas at the first frame are the most they ever have.
template <class Part>
class TwoPartGroupBackgroundController final : public SatelliteGroupBackgroundController {
public:
    struct Values {
        engine::Handle<Part> _whiteBorder;
        engine::Handle<Part> _blueRect;
    };
    explicit TwoPartGroupBackgroundController(Values values) : _parts(std::move(values)) {}

    void changeGlobalAlpha(float alpha) override { change(_globalAlpha, alpha); }
    void changeOpeningAlpha(float ratio) override { change(_openingAlpha, ratio); }

private:
    void onFirstFrame() override {
        _maxBorderAlpha = _parts._whiteBorder->color().a;
        _maxRectAlpha = _parts._blueRect->color().a;
        _started = true;
    }

    void change(float& factor, float value) {
        factor = value;
        if (!_started) return;
        fade(*_parts._whiteBorder, _maxBorderAlpha);
        fade(*_parts._blueRect, _maxRectAlpha);
    }

    void fade(Part& part, float maxAlpha) const {
        part.setColor(part.color().withAlpha(_openingAlpha * _globalAlpha * maxAlpha));
    }

    Values _parts;
    float _maxBorderAlpha = 1;
    float _maxRectAlpha = 1;
    float _globalAlpha = 1;
    float _openingAlpha = 1;
    bool _started = false;
};

using WorldSatelliteGroupBackgroundController = TwoPartGroupBackgroundController<engine::SpriteRenderer>;
using FlatSatelliteGroupBackgroundController = TwoPartGroupBackgroundController<engine::Image>;

}  // namespace kav::ui::orbitalPage::satellites
