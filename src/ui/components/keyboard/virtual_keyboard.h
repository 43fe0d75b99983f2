#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/components/keyboard/keyboard_service.h"
#include "ui/components/keyboard/v_key_view.h"

namespace kav::ui::utils::components::virtualKeyboard {

struct VirtualKeyboardValues {
    engine::Handle<engine::RectTransform> _keyLines;     ///< Its first four children are the rows of letters.
    engine::Handle<engine::RectTransform> _numKeyLines;  ///< Its first four children are the rows of digits.
    engine::Handle<engine::RectTransform> _panel;        ///< What is seen of the keyboard.
    engine::Template<VKeyView> _keyViewTemplate;
    engine::Sprite _shiftSprite;
    engine::Sprite _backspaceSprite;
    engine::Sprite _enterSprite;
    float _minDelayBetweenKeys = 0.03f;  ///< Seconds; a press that follows another sooner is not typed.
    float _repeatDelay = 0.5f;           ///< Seconds that a key is held before it repeats.
    float _repeatPeriod = 0.07f;
};

/// The application's own on-screen keyboard. Its object is inactive until it slides up from below the screen to a
/// local y of 0. Except on mobile platforms, it also takes letters and digits from the physical keyboard.
///
/// `start` and `reset` always raise `textChanged`, and `newCharTyped` is raised for Enter only.
class VirtualKeyboard final : public engine::Component,
                              public services::virtualKeyboard::KeyboardService,
                              public VKeyVisitor,
                              private VirtualKeyboardValues {
public:
    enum class ShiftState { OFF, ONCE, ALWAYS };

    using Values = VirtualKeyboardValues;
    explicit VirtualKeyboard(Values values) : Values(std::move(values)) {}

    void start(const std::string& defaultText) override;
    void end() override;
    void reset(const std::string& newText) override;
    std::string text() const override;

    /// For the close button. It is the listening text field that then closes the keyboard.
    void dismiss() const { dismissed.raise(); }

    void visit(const CharVKey& key) override;
    void visit(const BackspaceVKey& key) override;
    void visit(const EnterVKey& key) override;
    void visit(const ShiftVKey& key) override;

private:
    void onCreated() override;
    void onFrame() override;

    void addCharKeys(engine::SceneObject& line, std::u32string_view characters, float relativeWidth = 1);
    void addSpriteKey(engine::SceneObject& line, VKeyPtr key, const engine::Sprite& sprite);
    VKeyView::VKeyEventHandler pressHandler();
    void onKeyPressed(const VKeyPtr& key, VKeyEventType eventType);
    void updateKeyboard();
    void append(char32_t character);
    void changeShiftState(ShiftState state);
    float hiddenY() const;

    std::u32string _text;
    ShiftState _shift = ShiftState::OFF;
    std::vector<engine::Handle<VKeyView>> _charViews;
    bool _neverOpen = true;
    double _lastKeyTime = 0;
    double _nextRepeatTime = 0;
    VKeyPtr _activeKey;  ///< The one held down.
    engine::Tween _endTweener;
};

}  // namespace kav::ui::utils::components::virtualKeyboard
