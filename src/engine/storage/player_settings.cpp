/*
 * Keeps texts and integers in two maps that are filled from a tab-separated file at construction
 * and written back whole by `save`. Keys and texts are escaped on the way out and unescaped on the
 * way in, so that tabs and line feeds in the file are always separators. The closing line tells a
 * whole file from one that was cut short.
 */
#include "engine/storage/player_settings.h"

#include <fmt/core.h>
#include <unistd.h>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "engine/platform/console.h"

// The file has one line for each setting, kind, key and value with tabs between them, and a last line that shows it to
// be whole.
namespace engine {

namespace {

constexpr std::string_view LAST_LINE = "end\n";

// The percent sign goes first. Done last, it would also escape the signs that the other two steps
// add, and a tab would end up as %2509.
std::string escape(std::string_view text) {
    return core::replaceAll(core::replaceAll(core::replaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

// The percent sign goes last, the reverse of `escape`. The text %09 is stored as %2509 and comes
// back as %09; with the percent sign first it would turn into a tab.
std::string unescape(std::string_view text) {
    return core::replaceAll(core::replaceAll(core::replaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

template <class Value>
std::optional<Value> lookUp(const std::map<std::string, Value>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

PlayerSettings::PlayerSettings(Engine& engine) : _path(engine.platform().persistentDataFolder + "/player-settings") {
    // No file yet is no damage, so there is no warning.
    if (access(_path.c_str(), F_OK) != 0) return;
    try {
        load();
    } catch (const core::Error& error) {
        // `load` stores settings line by line, so those before the damaged line are already in the
        // maps.
        deleteAll();
        console::warning(
            fmt::format("The player settings in '{}' are damaged and start empty : {}", _path, error.what()));
    }
}

void PlayerSettings::load() {
    std::vector<std::string> lines = core::split(core::readFile(_path), '\n');
    // The line feed after the last line leaves an empty string at the end of the split. A file
    // with one setting gives three parts: the setting, the closing line and the empty one. The
    // last two are then dropped.
    if (lines.size() < 2 || !lines.back().empty() || lines[lines.size() - 2] + '\n' != LAST_LINE)
        throw core::FormatError("the file is cut short");
    lines.resize(lines.size() - 2);

    for (const std::string& line : lines) {
        const std::vector<std::string> fields = core::split(line, '\t');
        if (fields.size() == 3 && fields[0] == "text")
            setString(unescape(fields[1]), unescape(fields[2]));
        else if (fields.size() == 3 && fields[0] == "int")
            setInt(unescape(fields[1]), core::parse<int>(fields[2]));
        else
            throw core::FormatError("a line is no setting");
    }
}

void PlayerSettings::save() const {
    std::string content;
    for (const auto& [key, text] : _texts) content += fmt::format("text\t{}\t{}\n", escape(key), escape(text));
    for (const auto& [key, number] : _numbers) content += fmt::format("int\t{}\t{}\n", escape(key), number);
    core::writeFile(_path, content.append(LAST_LINE));
}

std::optional<std::string> PlayerSettings::findString(const std::string& key) const {
    return lookUp(_texts, key);
}

std::optional<int> PlayerSettings::findInt(const std::string& key) const {
    return lookUp(_numbers, key);
}

void PlayerSettings::setString(const std::string& key, std::string text) {
    // A key lives in one map at a time, so setting one kind removes the other.
    _numbers.erase(key);
    _texts[key] = std::move(text);
}

void PlayerSettings::setInt(const std::string& key, int number) {
    _texts.erase(key);
    _numbers[key] = number;
}

void PlayerSettings::deleteKey(const std::string& key) {
    _texts.erase(key);
    _numbers.erase(key);
}

void PlayerSettings::deleteAll() {
    _texts.clear();
    _numbers.clear();
}

PlayerSettings& playerSettings() {
    return Engine::current().system<PlayerSettings>();
}

}  // namespace engine
