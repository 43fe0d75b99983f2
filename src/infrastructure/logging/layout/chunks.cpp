/*
 * Turns an entry into the pieces of text that make up a formatted line. The chunks read the entry
 * and the settings they were built with; only the counter changes as it goes. The helpers at the
 * top shorten type names for `CategoryChunk`: `getShortName` splits a name at its backquote and
 * has the type arguments rewritten between angle brackets.
 */
#include "infrastructure/logging/layout/chunks.h"

#include "core/numbers.h"
#include "core/text.h"
#include "infrastructure/logging/logger.h"

namespace halcyra::logging::layout {

using common::LogEntry;

namespace {

/// "ns.Map<ns.Key, ns.Value>" gives "Map<Key, Value>".
std::string withoutNamespaces(std::string_view name) {
    std::string kept;
    size_t wordStart = 0;
    for (const char character : name) {
        if (character == '.')
            kept.resize(wordStart);
        else
            kept += character;
        // `wordStart` is where the present name begins in `kept`, and each dot cuts back to it.
        // Spaces begin a new name only after a '<', so "my app.Log" gives "Log".
        if (character == '<' || (wordStart > 0 && character == ' ')) wordStart = kept.size();
    }
    return kept;
}

/// "2[[ns.Key, lib],[ns.Value, lib]]" gives "Key, Value".
std::string parseGenericParameters(std::string_view text) {
    constexpr size_t NOWHERE = std::string_view::npos;
    size_t position = text.find('[');
    // Without a bracket, or a number before it, the count is 0 and the result is empty.
    int count = position == NOWHERE ? 0 : core::tryParse<int>(text.substr(0, position)).value_or(0);

    std::vector<std::string> names;
    for (; count > 0 && position != NOWHERE; --count) {
        const size_t open = text.find('[', position + 1);
        if (open == NOWHERE) break;
        const std::string_view rest = text.substr(open + 1);
        // The name ends at the first comma, before the library. In the example above, the first
        // round reads "ns.Key" and keeps "Key"; the search then goes on from the closing bracket.
        names.push_back(withoutNamespaces(rest.substr(0, rest.find(','))));
        position = text.find(']', open);
    }
    return core::join(names, ", ");
}

std::string getShortName(std::string_view name) {
    const size_t backquote = name.find('`');
    if (backquote == std::string_view::npos) return withoutNamespaces(name);
    // "ns.Map`2[[ns.Key, lib],[ns.Value, lib]]" gives "Map<Key, Value>".
    return withoutNamespaces(name.substr(0, backquote)) + '<' + parseGenericParameters(name.substr(backquote + 1)) +
           '>';
}

}  // namespace

std::string LitteralChunk::getChunk(const LogEntry&) {
    return _chunk;
}

std::string CounterChunk::getChunk(const LogEntry&) {
    // The atomic increment gives threads that format at the same time different numbers; after
    // 4294967295 it wraps to 0.
    return std::to_string(++_counter);
}

std::string DateChunk::getChunk(const LogEntry& entry) {
    return formatDate(entry.timestamp, _format, _isUtc ? TimeZone::Universal : TimeZone::Local);
}

std::string ExceptionChunk::getChunk(const LogEntry& entry) {
    if (!entry.exception) return "";
    const std::string text = core::describe(entry.exception);
    // The separator is left unescaped, so it can put the exception on a line of its own.
    return _separator + (_escapeLineBreaks ? core::escapeLineBreaks(text) : text);
}

std::string LevelChunk::getChunk(const LogEntry& entry) {
    return toString(entry.logLevel);
}

std::string CategoryChunk::getChunk(const LogEntry& entry) {
    return _useShortName ? getShortName(entry.category) : entry.category;
}

std::string MessageChunk::getChunk(const LogEntry& entry) {
    return _escapeLineBreaks ? core::escapeLineBreaks(entry.message()) : entry.message();
}

std::string TimeSpanChunk::getChunk(const LogEntry& entry) {
    return std::to_string(entry.timestamp - LogManager::START_TIME());
}

std::string UnixTimestampChunk::getChunk(const LogEntry& entry) {
    return std::to_string(entry.timestamp);
}

}  // namespace halcyra::logging::layout
