#pragma once

#include "infrastructure/container/description.h"

namespace kav::ui {

namespace orbitalPage {
class SceneUIController;
}

struct UIManagerValues {
    engine::Handle<orbitalPage::SceneUIController> _sceneUIController;
};

/// The two roots of the user interface. Injecting it injects the globe's markers, and then every panel.
class UIManager final : public engine::Component, private UIManagerValues {
public:
    using Values = UIManagerValues;
    explicit UIManager(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<UIManager>& type);
};

}  // namespace kav::ui
