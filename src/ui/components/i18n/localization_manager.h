#pragma once

#include <map>

#include "core/format.h"
#include "engine/scene/component.h"

namespace kav::ui::utils::i18n {

/// The table of texts, read from the language file when it is created. The scene holds one, ahead of all that asks.
class LocalizationManager final : public engine::Component {
public:
    /// Lines of "key = text"; other lines are skipped, and the last line of a key holds.
    explicit LocalizationManager(std::string languageText) : _defaultLanguageAsset(std::move(languageText)) {}

    /// The key itself when the table lacks it.
    static std::string getText(std::string_view key) { return s_instance->getLocalizedText(key); }

    template <class... Parameters>
    static std::string formatText(std::string_view key, const Parameters&... parameters) {
        return core::formatText(getText(key), parameters...);
    }

    std::string getLocalizedText(std::string_view key) const;

private:
    void onCreated() override;

    static inline engine::Handle<LocalizationManager> s_instance;
    std::string _defaultLanguageAsset;
    std::map<std::string, std::string, std::less<>> _localizations;
};

/// Puts the text of a key into the UI text on its object.
class TextLocalizer final : public engine::Component {
public:
    explicit TextLocalizer(std::string key) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }

private:
    void onCreated() override;

    std::string _key;
};

}  // namespace kav::ui::utils::i18n
