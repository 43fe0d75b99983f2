#include "infrastructure/preferences/binary_record.h"

#include <bit>

#include "infrastructure/logging/logger.h"

namespace halcyra::preferences {

namespace {

auto& logger = logging::LogManager::GetLogger<UserPreferenceBinaryReader>();

constexpr unsigned GROUP_BITS = 7;
constexpr unsigned MORE_GROUPS = 1U << GROUP_BITS;

}  // namespace

UserPreferenceBinaryWriter::UserPreferenceBinaryWriter(std::shared_ptr<UserPreferenceService> service, std::string key,
                                                       int saveFormat)
    : _key(std::move(key)), _userPreferenceService(std::move(service)) {
    WriteInt(saveFormat);
}

void UserPreferenceBinaryWriter::WriteInt(std::int32_t value) {
    writeLittleEndian(value, sizeof value);
}

void UserPreferenceBinaryWriter::WriteLong(std::int64_t value) {
    writeLittleEndian(value, sizeof value);
}

void UserPreferenceBinaryWriter::WriteFloat(float value) {
    WriteInt(std::bit_cast<std::int32_t>(value));
}

void UserPreferenceBinaryWriter::WriteBoolean(bool value) {
    _memoryStream.push_back(value ? 1 : 0);
}

void UserPreferenceBinaryWriter::WriteBytes(const core::Bytes& bytes) {
    _memoryStream.insert(_memoryStream.end(), bytes.begin(), bytes.end());
}

void UserPreferenceBinaryWriter::WriteString(const std::optional<std::string>& text) {
    WriteBoolean(text.has_value());
    if (!text) return;

    size_t length = text->size();
    for (; length >= MORE_GROUPS; length >>= GROUP_BITS) writeLittleEndian(length | MORE_GROUPS, 1);
    writeLittleEndian(length, 1);
    WriteBytes(core::toBytes(*text));
}

void UserPreferenceBinaryWriter::Save() const {
    core::required(_userPreferenceService, "The preference service").SaveValue(_key, _memoryStream);
}

void UserPreferenceBinaryWriter::writeLittleEndian(std::uint64_t value, size_t byteCount) {
    for (size_t i = 0; i < byteCount; ++i) _memoryStream.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

UserPreferenceBinaryReader::UserPreferenceBinaryReader(UserPreferenceService& service, const std::string& key,
                                                       int formatVersion) {
    std::optional<core::Bytes> record = service.LoadBinaryValue(key);
    if (!record) throw core::IoError("Unable to read user preference's value for key " + key);
    _record = std::move(*record);

    if (const int found = ReadInt(); found != formatVersion)
        logger.Warn("invalid save format : {0}. Expecting {1}", found, formatVersion);
}

std::int32_t UserPreferenceBinaryReader::ReadInt() {
    return static_cast<std::int32_t>(readLittleEndian(sizeof(std::int32_t)));
}

std::int64_t UserPreferenceBinaryReader::ReadLong() {
    return static_cast<std::int64_t>(readLittleEndian(sizeof(std::int64_t)));
}

float UserPreferenceBinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

bool UserPreferenceBinaryReader::ReadBoolean() {
    return take(1).front() != 0;
}

core::Bytes UserPreferenceBinaryReader::ReadBytes(size_t length) {
    const auto bytes = take(length);
    return {bytes.begin(), bytes.end()};
}

std::optional<std::string> UserPreferenceBinaryReader::ReadString() {
    if (!ReadBoolean()) return std::nullopt;
    return std::string(core::asText(take(readLength())));
}

std::span<const std::uint8_t> UserPreferenceBinaryReader::take(size_t byteCount) {
    if (byteCount > _record.size() - _position)
        throw core::FormatError("Reading past the end of a preference's record");
    _position += byteCount;
    return {_record.data() + _position - byteCount, byteCount};
}

std::uint64_t UserPreferenceBinaryReader::readLittleEndian(size_t byteCount) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < byteCount; ++i) value |= std::uint64_t{take(1).front()} << (8 * i);
    return value;
}

size_t UserPreferenceBinaryReader::readLength() {
    size_t length = 0;
    for (unsigned shift = 0; shift < 32; shift += GROUP_BITS) {
        const size_t group = take(1).front();
        length |= (group % MORE_GROUPS) << shift;
        if (group < MORE_GROUPS) return length;
    }
    throw core::FormatError("The length of a text in a preference's record is damaged");
}

}  // namespace halcyra::preferences
