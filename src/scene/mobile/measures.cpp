#include "scene/mobile/measures.h"

#include <utility>

#include "ui/screen/mobile/screen_size.h"

namespace kav::scene::mobile {

namespace {

class ScreenFollower final : public Component {
public:
    explicit ScreenFollower(std::function<void(Vector2)> fit) : _fit(std::move(fit)) {}

private:
    void onEnabled() override { onFrame(); }
    void onFrame() override {
        const Vector2 size = ui::utils::screenSizeFor(*this);
        if (std::exchange(_fittedTo, size) != size) _fit(size);
    }

    std::function<void(Vector2)> _fit;
    Vector2 _fittedTo{0};
};

}  // namespace

void followScreen(SceneObject& object, std::function<void(Vector2)> fit) {
    object.add<ScreenFollower>(std::move(fit));
}

}  // namespace kav::scene::mobile
