/*
 * Compiles a pattern once, when a Layout is built, into a list of chunks whose texts
 * formatLogEntry later joins for each entry. parseFormat tells literal text from tokens,
 * resolveModule picks the chunk by the token's name, and the parse functions read the parameters
 * that follow the name. The working folder and environment variables are looked up during this
 * parsing, so a later change to them does not show in the output of an existing layout.
 */
#include "infrastructure/logging/layout/layout.h"

#include <cstdlib>
#include <filesystem>
#include <span>

#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/platform/console.h"
#include "infrastructure/logging/layout/chunks.h"

namespace halcyra::logging::layout {

namespace {

using Chunk = std::shared_ptr<LayoutChunk>;
using Parameters = std::span<const std::string>;

/// "key" or "key=value"
struct Parameter {
    explicit Parameter(std::string_view text) : key(text.substr(0, text.find('='))) {
        // A key followed by '=' has a value even if nothing comes after it, so "separator=" passes
        // asText while "separator" alone makes it throw.
        if (key.size() < text.size()) value = text.substr(key.size() + 1);
    }

    // The bare key switches the option on, so "utc" needs no value; a written one is left to
    // parseBoolean.
    bool asSwitch() const { return !value || core::parseBoolean(*value); }

    const std::string& asText() const {
        if (!value) throw core::FormatError("The parameter '" + key + "' of a layout needs a value");
        return *value;
    }

    void warnUnsupported(std::string_view token) const {
        engine::console::warning(fmt::format("unsupported parameter '{}' for '{}' in Layout", key, token));
    }

    std::string key;
    std::optional<std::string> value;
};

Chunk parseDateChunk(Parameters parameters, const char* fixedFormat = nullptr) {
    std::string format = GENERAL_DATE_FORMAT;
    bool isUtc = false;
    for (const std::string& text : parameters) {
        const Parameter parameter(text);
        if (parameter.key == "utc")
            isUtc = parameter.asSwitch();
        else if (parameter.key == "format")
            format = parameter.asText();
        else
            parameter.warnUnsupported("date");
    }
    // longdate and shortdate pass a fixed format, which takes precedence over a format parameter.
    return std::make_shared<DateChunk>(fixedFormat ? fixedFormat : format, isUtc);
}

Chunk parseExceptionChunk(Parameters parameters, bool escapeLineBreaks) {
    std::string separator = "\n";
    for (const std::string& text : parameters) {
        const Parameter parameter(text);
        // A separator may be written with a backslash and an n, two characters that become one
        // real line break here.
        if (parameter.key == "separator")
            separator = core::replaceAll(parameter.asText(), "\\n", "\n");
        else
            parameter.warnUnsupported("exception");
    }
    return std::make_shared<ExceptionChunk>(separator, escapeLineBreaks);
}

Chunk parseCategoryChunk(Parameters parameters) {
    bool useShortName = false;
    for (const std::string& text : parameters) {
        const Parameter parameter(text);
        if (parameter.key == "shortName")
            useShortName = parameter.asSwitch();
        else
            parameter.warnUnsupported("logger");
    }
    return std::make_shared<CategoryChunk>(useShortName);
}

Chunk parseEnvironmentChunk(Parameters parameters) {
    if (parameters.empty()) throw core::FormatError("The token 'environment' of a layout needs a variable's name");
    // getenv returns null for an unset variable, which must not reach a string; such a token adds
    // no text.
    const char* value = std::getenv(parameters.front().c_str());
    return std::make_shared<LitteralChunk>(value ? value : "");
}

std::string workingFolder() {
    // weakly_canonical also accepts a path whose last parts do not exist yet. Without an engine,
    // the process's current folder is used.
    return std::filesystem::weakly_canonical(engine::Engine::exists() ? engine::platform().workingFolder : ".");
}

// Splits "date:format=yyyy:utc" into the name "date" and the parameters "format=yyyy" and "utc".
// Names must match exactly, capitals included. Returns null for an unknown name, and parseFormat
// then adds no chunk.
Chunk resolveModule(std::string_view tokenText, bool escapeLineBreaks) {
    const std::vector<std::string> pieces = core::split(tokenText, ':');
    const std::string& name = pieces.front();
    // Only a view into pieces, which ends with this call, so a chunk has to copy whatever it
    // keeps.
    const Parameters parameters = Parameters(pieces).subspan(1);

    if (name == "basedir") return std::make_shared<LitteralChunk>(workingFolder());
    if (name == "counter") return std::make_shared<CounterChunk>();
    if (name == "date") return parseDateChunk(parameters);
    if (name == "environment") return parseEnvironmentChunk(parameters);
    if (name == "exception") return parseExceptionChunk(parameters, escapeLineBreaks);
    if (name == "level") return std::make_shared<LevelChunk>();
    if (name == "logger") return parseCategoryChunk(parameters);
    if (name == "message") return std::make_shared<MessageChunk>(escapeLineBreaks);
    if (name == "longdate") return parseDateChunk(parameters, "yyyy-MM-dd HH:mm:ss.fff");
    if (name == "shortdate") return parseDateChunk(parameters, SHORT_DATE_FORMAT);
    if (name == "timestamp") return std::make_shared<UnixTimestampChunk>();
    if (name == "timeSinceStart") return std::make_shared<TimeSpanChunk>();
    return nullptr;
}

std::vector<Chunk> parseFormat(std::string_view pattern, bool escapeLineBreaks) {
    // Both brackets are mere separators, between which literal texts and tokens take turns.
    std::vector<Chunk> chunks;
    bool isToken = false;
    // "[${level}] x" becomes "[}level}] x" and splits into "[", "level" and "] x". A pattern that
    // starts with a token has an empty first piece, which must be kept for the turns to come out
    // right.
    for (const std::string& piece : core::split(core::replaceAll(pattern, "${", "}"), '}')) {
        if (Chunk chunk = isToken ? resolveModule(piece, escapeLineBreaks) : std::make_shared<LitteralChunk>(piece))
            chunks.push_back(std::move(chunk));
        // The turn changes even when an unknown token gave no chunk; otherwise the literal text
        // after it would be read as a token.
        isToken = !isToken;
    }
    return chunks;
}

}  // namespace

Layout::Layout(std::string_view pattern, Values values)
    : _modules(parseFormat(pattern, values == Values::LineBreaksEscaped)) {}

const Layout& Layout::DEFAULT() {
    static const Layout layout("${message}");
    return layout;
}

std::string Layout::formatLogEntry(const common::LogEntry& entry) const {
    std::string text;
    for (const Chunk& chunk : _modules) text += chunk->getChunk(entry);
    return text;
}

}  // namespace halcyra::logging::layout
