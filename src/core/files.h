#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Safe from any thread; every failure is an IoError naming the file.
/// Paths are plain strings, which keeps <filesystem> out of headers.
namespace core {

using Bytes = std::vector<std::uint8_t>;

std::string readFile(const std::string& path);

/// Creates the missing folders, writes a new file beside `path` and renames it, so that a kill or a full disk leaves
/// the old file whole.
void writeFile(const std::string& path, std::string_view content);

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace core
