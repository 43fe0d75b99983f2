#pragma once

#include <optional>

#include "core/files.h"

namespace halcyra::preferences {

/// Keeps small values from one run to the next. Main thread only.
class UserPreferenceService {
public:
    virtual ~UserPreferenceService() = default;

    virtual void SaveValue(const std::string& key, const std::string& text) = 0;
    virtual void SaveValue(const std::string& key, int number) = 0;
    virtual void SaveValue(const std::string& key, const core::Bytes& bytes) = 0;

    /// Nothing for a missing key, and for an empty text.
    virtual std::optional<std::string> LoadString(const std::string& key) = 0;
    virtual int LoadInt(const std::string& key, int defaultValue) = 0;
    /// Nothing for a missing key, and for no bytes. Throws FormatError when the key holds some other text.
    virtual std::optional<core::Bytes> LoadBinaryValue(const std::string& key) = 0;

    /// The removal reaches storage with the next value saved.
    virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace halcyra::preferences
