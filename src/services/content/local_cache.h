#pragma once

#include "services/content/resource_accessor.h"

namespace kav::services::kavResourceAccessor::localCache {

/// Files that can be written as well as read. Reading one that is not there fails. The operations that write at once
/// throw when they cannot.
class LocalCache : public resourceAccessor::ResourceAccessor {
public:
    virtual bool contains(const std::string& path) = 0;

    virtual void storeText(const std::string& path, std::string_view text) = 0;
    /// Returns the path under which the bytes now lie.
    virtual std::string storeData(const std::string& path, const core::Bytes& bytes) = 0;
    /// The task may report on another thread.
    virtual TaskPtr<std::string> storeDataAsync(const std::string& path, core::Bytes bytes) = 0;

    virtual void Clear() = 0;
};

}  // namespace kav::services::kavResourceAccessor::localCache
