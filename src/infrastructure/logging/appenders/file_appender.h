#pragma once

#include <mutex>

#include "infrastructure/logging/appenders/appender.h"
#include "infrastructure/logging/file_descriptor.h"

namespace halcyra::logging::appenders {

/// Writes each entry as a line of a file, and begins another file when that one is full. Whenever it opens a file, it
/// deletes the oldest files of that folder, whatever they are, down to MAX_FILE_COUNT.
///
/// The next file never takes the place of one that exists: "app.log" is followed by "app.1.log", "app.2.log". The
/// first file too gets such a name when another writer is using the plain one.
///
/// A disk that is full or cannot be written costs the entries and one warning, and stops nothing.
class FileAppender final : public AppenderWithLayout, public InitializableAppender {
public:
    /// In characters, without the line breaks between entries.
    static constexpr size_t LOG_FILE_MAX_SIZE = 2'000'000;
    static constexpr size_t MAX_FILE_COUNT = 10;

    ~FileAppender() override;

    /// May hold ${shortdate}, ${longdate} and ${specialfolder:ANYTHING}, which is the persistent data folder.
    void setFilename(std::string filename) { _filename = std::move(filename); }
    /// False empties the first file if it exists.
    void setAppend(bool append) { _append = append; }
    /// False gathers lines and writes them in blocks, the last when the appender goes.
    void setAutoFlush(bool autoFlush) { _autoFlush = autoFlush; }

    /// Needs an engine. Throws when there is no usable file name.
    void init() override;
    /// Does nothing before `init`. When the next file cannot be opened, the full one takes another load.
    void Append(const common::LogEntry& entry) override;

private:
    enum class Opening { First, Next };

    void CreateLogFile(Opening opening);
    std::string resolvePath(std::string_view pattern) const;
    std::string parseParameter(const std::vector<std::string>& pieces) const;
    void flush();
    void warnOnce(const std::exception& error);

    std::string _filename;
    bool _append = true;
    bool _autoFlush = true;

    // Copies, because a file may be opened on any thread, and after the engine has gone.
    std::string _persistentDataFolder;
    std::string _workingFolder;

    std::mutex _mutex;
    FileDescriptor _logWriter;
    std::string _unwritten;
    size_t _sizeCounter = 0;
    bool _hasWarned = false;
};

}  // namespace halcyra::logging::appenders
