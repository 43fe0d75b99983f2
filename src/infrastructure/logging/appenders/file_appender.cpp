/*
 * Collects formatted entries in memory and writes them to a locked log file, moving on to a new
 * numbered file when the size limit would be passed. init resolves the folders and opens the first
 * file, and must come before Append, which drops entries while no file is open. One mutex guards
 * the buffer, the size counter and the file in both. I/O failures are reported once on the engine
 * console instead of reaching the code that logs.
 */
#include "infrastructure/logging/appenders/file_appender.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>

#include "core/text.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/console.h"
#include "infrastructure/logging/layout/date_format.h"
#include "infrastructure/logging/log_files.h"

namespace halcyra::logging::appenders {

namespace {

constexpr size_t BLOCK_SIZE = 1 << 14;

/// "app.log" for 0, then "app.1.log", ...
std::string numbered(std::filesystem::path path, int number) {
    // The extension is replaced by number and extension together: ".log" becomes ".1.log".
    return number == 0 ? path : path.replace_extension(std::to_string(number) + path.extension().string());
}

/// Nothing when the file is in use, or exists though it must be new.
FileDescriptor tryOpen(const std::string& path, bool mustBeNew) {
    FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (mustBeNew ? O_EXCL : 0), 0666));
    // An existing file is an expected outcome that lets the caller try the next number. Other
    // errors throw, or the caller's search would never end.
    if (!file && errno != EEXIST) throw systemError("Cannot open '" + path + "'");
    return file && tryLock(file) ? std::move(file) : FileDescriptor();
}

void cleanPreviousLogs(const std::string& folder, const std::filesystem::path& exclude) {
    const std::vector<std::string> files = filesByAge(folder);
    // Adding on the left avoids an unsigned subtraction that would wrap when there are few files.
    // With a maximum of 10 and 12 files, the first two are candidates.
    for (size_t i = 0; i + FileAppender::MAX_FILE_COUNT < files.size(); ++i)
        if (files[i] != exclude) unlink(files[i].c_str());
}

std::string today(const char* format) {
    std::string date = layout::formatDate(engine::SystemClock().unixMilliseconds(), format);
    // A slash would otherwise split the file name into folders.
    std::replace_if(
        date.begin(), date.end(), [](char c) { return c == '/' || c == ':' || c == ' '; }, '-');
    return date;
}

}  // namespace

FileAppender::~FileAppender() {
    // An exception must not leave a destructor, so the last write runs guarded.
    engine::console::guarded([this] { flush(); });
}

void FileAppender::init() {
    if (_filename.empty()) throw core::ArgumentError("The file appender '" + name() + "' has no filename");

    const std::lock_guard lock(_mutex);
    // Copied now, because a later Append may need them for the next file on another thread or
    // after the engine has gone.
    _persistentDataFolder = engine::platform().persistentDataFolder;
    _workingFolder = engine::platform().workingFolder;
    try {
        CreateLogFile(Opening::First);
    } catch (const core::IoError& error) {
        warnOnce(error);
    }
}

void FileAppender::Append(const common::LogEntry& entry) {
    const std::lock_guard lock(_mutex);
    if (!_logWriter) return;

    const std::string text = layout().formatLogEntry(entry);
    const size_t length = core::characterCount(text);
    // The check comes before the entry is added: at a limit of 100, with 90 counted, an entry of
    // 15 opens a new file and the counter restarts at 15.
    if (_sizeCounter + length > LOG_FILE_MAX_SIZE) {
        // The buffered lines belong to the old file and must be written before the writer changes.
        flush();
        // Reset before opening, so after a failure the old file stays in use and the next attempt
        // waits for another full count.
        _sizeCounter = 0;
        try {
            CreateLogFile(Opening::Next);
        } catch (const core::IoError& error) {
            warnOnce(error);
        }
    }
    _sizeCounter += length;
    _unwritten.append(text).push_back('\n');
    if (_autoFlush || _unwritten.size() >= BLOCK_SIZE) flush();
}

void FileAppender::CreateLogFile(Opening opening) {
    // An absolute resolved path replaces the working folder, while a relative one is placed
    // beneath it.
    const auto wanted = std::filesystem::path(_workingFolder) / resolvePath(_filename);
    // Ignored here, since a missing folder makes the opening below fail with an error of its own.
    std::error_code reportedByOpen;
    std::filesystem::create_directories(wanted.parent_path(), reportedByOpen);

    std::string path;
    FileDescriptor file;
    for (int number = 0; !file; ++number) {
        path = numbered(wanted, number);
        // The first opening may reuse the plain name, but numbered files must be new. If app.log
        // is locked and app.1.log exists, app.2.log is taken.
        file = tryOpen(path, opening == Opening::Next || number > 0);
    }
    engine::console::log("Logging to : " + path);
    // Emptied only once the lock is held, so a file another holder has locked is not cut.
    if (!_append && ftruncate(file.get(), 0) != 0) throw systemError("Cannot empty '" + path + "'");

    _logWriter = std::move(file);
    cleanPreviousLogs(wanted.parent_path(), path);
}

std::string FileAppender::resolvePath(std::string_view pattern) const {
    std::string path;
    // Each round copies the text before a token, adds the token's value and drops both from the
    // pattern. "logs/${shortdate}.log" yields "logs/", then the date, and leaves ".log" for the
    // end.
    for (size_t start = 0; (start = pattern.find("${")) != std::string_view::npos;) {
        const size_t end = pattern.find('}', start);
        if (end == std::string_view::npos) throw core::FormatError("A token is not closed in '" + _filename + "'");
        path += pattern.substr(0, start);
        path += parseParameter(core::split(pattern.substr(start + 2, end - start - 2), ':'));
        pattern.remove_prefix(end + 1);
    }
    return path.append(pattern);
}

std::string FileAppender::parseParameter(const std::vector<std::string>& pieces) const {
    const std::string& token = pieces.front();
    if (token == "shortdate") return today(layout::SHORT_DATE_FORMAT);
    if (token == "longdate") return today(layout::GENERAL_DATE_FORMAT);
    // The argument must be present, but its value makes no difference.
    if (token == "specialfolder" && pieces.size() > 1) return _persistentDataFolder;

    engine::console::warning(token == "specialfolder" ? "missing argument for specialFolder"
                                                      : "Unknown parameter : " + token);
    // An unknown token adds nothing to the path, and the log is still opened.
    return {};
}

void FileAppender::flush() {
    // The buffer is emptied first, so lines that cannot be written are dropped and do not pile up.
    const std::string lines = std::exchange(_unwritten, {});
    for (std::string_view rest = lines; !rest.empty();) {
        const ssize_t written = write(_logWriter.get(), rest.data(), rest.size());
        // An interrupted call is simply repeated, and a partial write goes on with the remaining
        // bytes.
        if (written < 0 && errno != EINTR) return warnOnce(systemError("Cannot write to the log file"));
        if (written > 0) rest.remove_prefix(written);
    }
}

void FileAppender::warnOnce(const std::exception& error) {
    if (!std::exchange(_hasWarned, true))
        engine::console::warning(std::string("The log is not kept : ") + error.what());
}

}  // namespace halcyra::logging::appenders
