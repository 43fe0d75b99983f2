/*
 * Declares the view that joins a VKey to its images and its handler, and a component that stops
 * presses. Pointer events reach report, which updates the held flag and the background before
 * calling the handler with the key. The handler receives the shared key, which it may keep beyond
 * the call.
 */
#pragma once

#include <functional>

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/image.h"
#include "ui/components/keyboard/v_key.h"

namespace engine {
class Text;
}

namespace kav::ui::utils::components::virtualKeyboard {

enum class VKeyEventType { PRESSED, RELEASED };

using VKeyPtr = std::shared_ptr<const VKey>;

// The template brings both label and icon; setup destroys one of them, so later code may touch
// just the one that its kind of key keeps.
struct VKeyViewValues {
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _iconImage;
    engine::Handle<engine::Image> _bgImage;
    engine::Sprite _inactiveSprite;
    engine::Sprite _clickedSprite;
    bool _forceNativeSize = false;  ///< Of the icon.
};

/// One key on the screen, with either a label or an icon. A LayoutElement beside it has the width of an ordinary key.
class VKeyView final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerHoverHandler,
                       private VKeyViewValues {
public:
    using VKeyEventHandler = std::function<void(const VKeyPtr& key, VKeyEventType eventType)>;

    using Values = VKeyViewValues;
    explicit VKeyView(Values values) : Values(std::move(values)) {}

    void setupTextKey(VKeyPtr key, VKeyEventHandler keyPressedHandler, float relativeWidth);
    void setupImageKey(VKeyPtr key, VKeyEventHandler keyPressedHandler, engine::Sprite sprite, float relativeWidth);
    /// For a text key.
    void changeCase(bool upperCase);

    const VKeyPtr& key() const { return _key; }

    void onPointerDown(const engine::PointerEvent&) override { report(VKeyEventType::PRESSED); }
    void onPointerUp(const engine::PointerEvent&) override { report(VKeyEventType::RELEASED); }
    // Sliding off a key ends the press. A pointer that merely passes over also reports RELEASED,
    // and lifting after an exit may report it again, so handlers must accept a release without a
    // press.
    void onPointerExit(const engine::PointerEvent&) override { report(VKeyEventType::RELEASED); }

private:
    void onDisabled() override;
    void setupKey(VKeyPtr key, VKeyEventHandler keyPressedHandler, float relativeWidth);
    void report(VKeyEventType eventType);

    VKeyPtr _key;
    VKeyEventHandler _keyPressedHandler;
    // Lets onDisabled report a release just for a key that is down.
    bool _held = false;
};

/// Keeps presses and clicks from rising past its object.
class ClickBlocker final : public engine::Component, public engine::PointerDownHandler {
public:
    // Empty on purpose: handling the press here is what keeps it from the parents.
    void onPointerDown(const engine::PointerEvent&) override {}
};

}  // namespace kav::ui::utils::components::virtualKeyboard
