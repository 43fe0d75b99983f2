#pragma once

#include "infrastructure/container/description.h"

namespace kav::ui {

namespace orbitalPage {
class SceneUIController;
}
namespace screen {
class ScreenUIControllerProxy;
}

struct UIManagerValues {
    engine::Handle<orbitalPage::SceneUIController> _sceneUIController;
    engine::Handle<screen::ScreenUIControllerProxy> _screenUIController;
};

/// The two roots of the user interface. Injecting it injects the globe's markers, and then every panel.
class UIManager final : public engine::Component, private UIManagerValues {
public:
    using Values = UIManagerValues;
    explicit UIManager(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<UIManager>& type);

    screen::ScreenUIControllerProxy& screenUIController() const { return *_screenUIController; }
};

}  // namespace kav::ui
