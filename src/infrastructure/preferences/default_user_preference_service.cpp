#include "infrastructure/preferences/default_user_preference_service.h"

#include "engine/net/base64.h"
#include "engine/storage/player_settings.h"

namespace halcyra::preferences {

using engine::playerSettings;

void DefaultUserPreferenceService::SaveValue(const std::string& key, const std::string& text) {
    playerSettings().setString(key, text);
    playerSettings().save();
}

void DefaultUserPreferenceService::SaveValue(const std::string& key, int number) {
    playerSettings().setInt(key, number);
    playerSettings().save();
}

void DefaultUserPreferenceService::SaveValue(const std::string& key, const core::Bytes& bytes) {
    SaveValue(key, engine::encodeBase64(core::asText(bytes)));
}

std::optional<std::string> DefaultUserPreferenceService::LoadString(const std::string& key) {
    std::optional<std::string> text = playerSettings().findString(key);
    if (text == "") text.reset();
    return text;
}

int DefaultUserPreferenceService::LoadInt(const std::string& key, int defaultValue) {
    return playerSettings().findInt(key).value_or(defaultValue);
}

std::optional<core::Bytes> DefaultUserPreferenceService::LoadBinaryValue(const std::string& key) {
    const std::optional<std::string> text = LoadString(key);
    if (!text) return std::nullopt;
    return core::toBytes(engine::decodeBase64(*text));
}

void DefaultUserPreferenceService::DeleteKey(const std::string& key) {
    playerSettings().deleteKey(key);
}

}  // namespace halcyra::preferences
