#include "scene/mobile/measures.h"

#include <utility>

#include "ui/components/layout/screen_follower.h"
#include "ui/screen/mobile/screen_size.h"

namespace kav::scene::mobile {

namespace {

class Fitter final : public ui::utils::ScreenFollower {
public:
    explicit Fitter(std::function<void(Vector2)> fit) : _fit(std::move(fit)) {}

private:
    // The canvases were fitted to the screen before any component hears of it.
    void onScreenChanged(const Screen&) override { _fit(ui::utils::screenSizeFor(*this)); }

    std::function<void(Vector2)> _fit;
};

}  // namespace

void followScreen(SceneObject& object, std::function<void(Vector2)> fit) {
    object.add<Fitter>(std::move(fit));
}

}  // namespace kav::scene::mobile
