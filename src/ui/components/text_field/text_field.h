#pragma once

#include <optional>

#include "infrastructure/container/description.h"
#include "ui/components/keyboard/keyboard_service.h"
#include "ui/components/lists/area_click_watcher.h"
#include "ui/components/text_field/caret.h"

namespace kav::ui::utils::components::textField {

using services::virtualKeyboard::KeyboardService;

struct TextFieldValues {
    engine::Handle<engine::Text> _placeHolder;
    engine::Handle<engine::Text> _label;
    engine::Handle<Caret> _caret;
    engine::Handle<engine::SceneObject> _cancel;  ///< Optional; shown while there is text.
};

/// One line of text that comes from the keyboard service. Enter ends an edition, and so does a touch beside both the
/// field and an on-screen keyboard.
class TextField final : public engine::Component, private TextFieldValues {
public:
    using Values = TextFieldValues;
    explicit TextField(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<TextField>& type);
    void setup(std::shared_ptr<KeyboardService> keyboardService);

    core::Event<const std::string&> textChanged;
    /// The keyboard was dismissed, whichever field it was serving.
    core::Event<> focusLost;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// Empties the field, and the keyboard's text unless another field is using it; an edition goes on.
    void reset();

    bool isEditing() const { return _isEditing; }
    /// Nothing happens during an edition.
    void startEdition(std::string text);
    /// Closes the keyboard, even when this field is not being edited.
    void endEdition();

    void SetCancelButton(bool active);

private:
    void onCreated() override;
    void onAfterLayout() override;
    void showText();
    KeyboardService& keyboard() const;
    void keyboardService_onNewCharTyped(char32_t character);
    void keyboardService_onOpened(const engine::Rect& usedArea);
    void keyboardService_onDismissed();
    void watchAreas();

    bool _isEditing = false;
    std::string _text;
    std::shared_ptr<KeyboardService> _keyboardService;
    AreaClickWatcher _areaClickWatcher;
    std::optional<engine::Rect> _keyboardArea;  ///< Once the keyboard has opened for this edition.
};

}  // namespace kav::ui::utils::components::textField
