/*
 * Fills the table of texts once, at creation, and answers lookups from it. TextLocalizer reads the
 * table in its own onCreated and does not listen for changes, so the manager has to be created
 * first.
 */
#include "ui/components/i18n/localization_manager.h"

#include "core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "infrastructure/engine_utils/scene_object_utils.h"

namespace kav::ui::utils::i18n {

using murvane::engine::utils::SceneObjectUtils;

void LocalizationManager::onCreated() {
    if (s_instance)
        throw core::InvalidOperationError(fmt::format("A Localization Manager already exists : {} / {}",
                                                      SceneObjectUtils::getObjectPath(s_instance->object()),
                                                      SceneObjectUtils::getObjectPath(object())));
    s_instance = this;

    for (const std::string_view line : core::splitLines(core::withoutByteOrderMark(_defaultLanguageAsset))) {
        // The first "=" divides the line, so "a = b = c" gives the key "a" and the text "b = c".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // Trimming comes before a written "\n" turns into a line feed; otherwise line feeds at the
        // ends of a text would be lost.
        _localizations[core::trim(line.substr(0, equals))] =
            core::replaceAll(core::trim(line.substr(equals + 1)), "\\n", "\n");
    }
}

std::string LocalizationManager::getLocalizedText(std::string_view key) const {
    const auto entry = _localizations.find(key);
    return entry == _localizations.end() ? std::string(key) : entry->second;
}

void TextLocalizer::onCreated() {
    if (auto* text = object().find<engine::Text>()) text->setText(LocalizationManager::getText(_key));
}

}  // namespace kav::ui::utils::i18n
