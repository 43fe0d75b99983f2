#include "infrastructure/preferences/encrypted_user_preference_service.h"

#include "core/errors.h"
#include "core/text.h"
#include "engine/net/base64.h"

namespace halcyra::preferences {

using core::Bytes;

namespace {

constexpr size_t KEY_LENGTH = 32;
constexpr char32_t CHARACTER_OFFSET = 113;
constexpr const char* NO_INTEGERS = "Scrambled integer preferences are not implemented";

std::uint8_t MagicalyConvertCharToByte(char32_t character) {
    return static_cast<std::uint8_t>(character + CHARACTER_OFFSET);
}

Bytes CreateCryptoKey(std::string_view encodingKey, size_t length) {
    const std::u32string characters = core::decodeUtf8(encodingKey);
    if (characters.empty()) throw core::ArgumentError("The encoding key is empty");

    Bytes key(length);
    for (size_t i = 0; i < length; ++i) key[i] = MagicalyConvertCharToByte(characters[i % characters.size()]);
    return key;
}

}  // namespace

EncryptedUserPreferenceService::XORCryptoTransform::XORCryptoTransform(Bytes key) : _key(std::move(key)) {
    if (_key.empty()) throw core::ArgumentError("The key is empty");
}

size_t EncryptedUserPreferenceService::XORCryptoTransform::TransformBlock(const Bytes& input, size_t inputOffset,
                                                                          size_t inputCount, Bytes& output,
                                                                          size_t outputOffset) {
    size_t done = 0;
    for (; done < inputCount && inputOffset + done < input.size() && outputOffset + done < output.size(); ++done) {
        output[outputOffset + done] = input[inputOffset + done] ^ _key[_keyOffset];
        _keyOffset = (_keyOffset + 1) % _key.size();
    }
    return done;
}

Bytes EncryptedUserPreferenceService::XORCryptoTransform::TransformFinalBlock(const Bytes& input, size_t offset,
                                                                              size_t count) {
    Bytes output(count);
    TransformBlock(input, offset, count, output, 0);
    return output;
}

EncryptedUserPreferenceService::EncryptedUserPreferenceService(std::shared_ptr<UserPreferenceService> delegate,
                                                               std::string_view encodingKey)
    : _delegate(std::move(delegate)), _cryptoKey(CreateCryptoKey(encodingKey, KEY_LENGTH)) {}

void EncryptedUserPreferenceService::SaveValue(const std::string& key, const std::string& text) {
    delegate().SaveValue(EncodeText(key), EncodeText(text));
}

void EncryptedUserPreferenceService::SaveValue(const std::string&, int) {
    throw core::InvalidOperationError(NO_INTEGERS);
}

void EncryptedUserPreferenceService::SaveValue(const std::string& key, const Bytes& bytes) {
    delegate().SaveValue(EncodeText(key), EncodeBytes(bytes));
}

std::optional<std::string> EncryptedUserPreferenceService::LoadString(const std::string& key) {
    const std::optional<std::string> text = delegate().LoadString(EncodeText(key));
    return text ? std::optional(DecodeText(*text)) : std::nullopt;
}

int EncryptedUserPreferenceService::LoadInt(const std::string&, int) {
    throw core::InvalidOperationError(NO_INTEGERS);
}

std::optional<Bytes> EncryptedUserPreferenceService::LoadBinaryValue(const std::string& key) {
    const std::optional<Bytes> bytes = delegate().LoadBinaryValue(EncodeText(key));
    return bytes ? std::optional(DecodeBytes(*bytes)) : std::nullopt;
}

void EncryptedUserPreferenceService::DeleteKey(const std::string& key) {
    delegate().DeleteKey(EncodeText(key));
}

UserPreferenceService& EncryptedUserPreferenceService::delegate() const {
    return core::required(_delegate, "The delegate store");
}

std::string EncryptedUserPreferenceService::EncodeText(std::string_view text) const {
    return engine::encodeBase64(core::asText(EncodeBytes(core::toBytes(text))));
}

std::string EncryptedUserPreferenceService::DecodeText(std::string_view text) const {
    return std::string(core::asText(DecodeBytes(core::toBytes(engine::decodeBase64(text)))));
}

Bytes EncryptedUserPreferenceService::EncodeBytes(const Bytes& bytes) const {
    return XORCryptoTransform(_cryptoKey).TransformFinalBlock(bytes, 0, bytes.size());
}

}  // namespace halcyra::preferences
