#pragma once

// Not used by the application; kept for preferences kept from a casual glance.

#include <memory>

#include "infrastructure/preferences/user_preference_service.h"

namespace halcyra::preferences {

/// Scrambles keys, texts and bytes on their way to another store; integers are refused with InvalidOperationError.
/// It keeps values from a casual glance and no more: it is no place for a secret.
class EncryptedUserPreferenceService final : public UserPreferenceService {
public:
    /// Combines bytes with a repeating key. Each block goes on in the key where the last one stopped.
    class XORCryptoTransform {
    public:
        /// Throws ArgumentError for an empty key.
        explicit XORCryptoTransform(core::Bytes key);

        size_t InputBlockSize() const { return _key.size(); }
        size_t OutputBlockSize() const { return _key.size(); }
        static bool CanReuseTransform() { return true; }
        static bool CanTransformMultipleBlocks() { return true; }

        /// Stops at the end of either array, and tells how many bytes it has done.
        size_t TransformBlock(const core::Bytes& input, size_t inputOffset, size_t inputCount, core::Bytes& output,
                              size_t outputOffset);
        core::Bytes TransformFinalBlock(const core::Bytes& input, size_t offset, size_t count);

        /// Goes back to the start of the key.
        void Dispose() { _keyOffset = 0; }

    private:
        core::Bytes _key;
        size_t _keyOffset = 0;
    };

    /// Throws ArgumentError for an empty key text.
    EncryptedUserPreferenceService(std::shared_ptr<UserPreferenceService> delegate, std::string_view encodingKey);

    void SaveValue(const std::string& key, const std::string& text) override;
    void SaveValue(const std::string& key, int number) override;
    void SaveValue(const std::string& key, const core::Bytes& bytes) override;
    std::optional<std::string> LoadString(const std::string& key) override;
    int LoadInt(const std::string& key, int defaultValue) override;
    std::optional<core::Bytes> LoadBinaryValue(const std::string& key) override;
    void DeleteKey(const std::string& key) override;

private:
    UserPreferenceService& delegate() const;
    std::string EncodeText(std::string_view text) const;
    std::string DecodeText(std::string_view text) const;
    core::Bytes EncodeBytes(const core::Bytes& bytes) const;
    core::Bytes DecodeBytes(const core::Bytes& bytes) const { return EncodeBytes(bytes); }

    std::shared_ptr<UserPreferenceService> _delegate;
    core::Bytes _cryptoKey;
};

}  // namespace halcyra::preferences
