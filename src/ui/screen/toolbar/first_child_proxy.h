#pragma once

#include "infrastructure/container/tarvo_context.h"

namespace kav::ui::screen::utils {

/// The T on an object's first child, or null.
template <class T>
T* findOnFirstChild(const engine::SceneObject& object) {
    return object.childCount() > 0 ? object.child(0).find<T>() : nullptr;
}

/// Stands in the scene for a panel that a template loader makes as its first child, and passes injection on to it.
template <class Panel>
class FirstChildProxy final : public engine::Component {
public:
    static void describe(tarvo::Description<FirstChildProxy>& type) {
        type.injectionMethod(&FirstChildProxy::setup, "context");
    }

    void setup(tarvo::TarvoContext& context) {
        if (Panel* panel = getDelegate()) context.InjectDependencies(panel);
    }

    /// Null until the panel has been made.
    Panel* getDelegate() {
        if (!_delegate) _delegate = findOnFirstChild<Panel>(object());
        return _delegate.get();
    }

private:
    engine::Handle<Panel> _delegate;
};

}  // namespace kav::ui::screen::utils
