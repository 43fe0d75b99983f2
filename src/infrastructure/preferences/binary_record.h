#pragma once

// Not used by the application; kept for preferences stored as records of values.

#include <memory>

#include "infrastructure/preferences/user_preference_service.h"

/// A record of values in one preference: a format version, then the values in the order written, all little-endian.
/// A text is a presence byte, its length in groups of seven bits, lowest first, and its UTF-8 bytes.
namespace halcyra::preferences {

class UserPreferenceBinaryWriter {
public:
    UserPreferenceBinaryWriter(std::shared_ptr<UserPreferenceService> service, std::string key, int saveFormat);

    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteBoolean(bool value);
    /// Without their number, which the reader has to know.
    void WriteBytes(const core::Bytes& bytes);
    void WriteString(const std::optional<std::string>& text);

    /// Stores all that has been written so far.
    void Save() const;

private:
    void writeLittleEndian(std::uint64_t value, size_t byteCount);

    core::Bytes _memoryStream;
    std::string _key;
    std::shared_ptr<UserPreferenceService> _userPreferenceService;
};

/// Reading past the end of the record throws FormatError.
class UserPreferenceBinaryReader {
public:
    /// Throws IoError when the key holds nothing. Another format version is only warned of.
    UserPreferenceBinaryReader(UserPreferenceService& service, const std::string& key, int formatVersion);

    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    bool ReadBoolean();
    core::Bytes ReadBytes(size_t length);
    std::optional<std::string> ReadString();

private:
    std::span<const std::uint8_t> take(size_t byteCount);
    std::uint64_t readLittleEndian(size_t byteCount);
    size_t readLength();

    core::Bytes _record;
    size_t _position = 0;
};

}  // namespace halcyra::preferences
