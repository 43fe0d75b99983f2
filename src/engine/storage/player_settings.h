#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace engine {

/// Texts and integers that last from one run to the next, in one file of the persistent data folder.
/// The file is read once; a damaged one counts as empty, with a warning. Changes reach it only through `save`.
/// A key holds one value, and reads as missing when asked for the other kind. Main thread only.
class PlayerSettings final : public System {
public:
    explicit PlayerSettings(Engine& engine);

    std::optional<std::string> findString(const std::string& key) const;
    std::optional<int> findInt(const std::string& key) const;

    void setString(const std::string& key, std::string text);
    void setInt(const std::string& key, int number);
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Replaces the file in one step, making its folder again if that has gone. Throws IoError.
    void save() const;

    const std::string& path() const { return _path; }

private:
    void load();

    std::string _path;
    std::map<std::string, std::string> _texts;
    std::map<std::string, int> _numbers;
};

/// Those of the current engine.
PlayerSettings& playerSettings();

}  // namespace engine
