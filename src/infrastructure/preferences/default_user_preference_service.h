#pragma once

#include "infrastructure/preferences/user_preference_service.h"

namespace halcyra::preferences {

/// Keeps the values in the engine's player settings, and saves those at every write. Bytes are kept as Base64.
class DefaultUserPreferenceService final : public UserPreferenceService {
public:
    void SaveValue(const std::string& key, const std::string& text) override;
    void SaveValue(const std::string& key, int number) override;
    void SaveValue(const std::string& key, const core::Bytes& bytes) override;
    std::optional<std::string> LoadString(const std::string& key) override;
    int LoadInt(const std::string& key, int defaultValue) override;
    std::optional<core::Bytes> LoadBinaryValue(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
};

}  // namespace halcyra::preferences
