#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The packaged resources, read from a stack of folders in which a later one overrides those before it.
/// A resource is named by its relative path, with or without its extension. Safe from any thread.
class Resources {
public:
    explicit Resources(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    /// The file that holds the resource. A name that would leave the folders names nothing.
    std::optional<std::string> locate(std::string_view name) const;

    /// The resource's bytes, if there is such a resource.
    std::optional<std::string> find(std::string_view name) const;

    /// Throws IoError when there is no such resource.
    std::string read(std::string_view name) const;

private:
    std::vector<std::string> _folders;
};

}  // namespace engine
