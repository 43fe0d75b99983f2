#pragma once

#include <string>
#include <vector>

/// What the writer and the reader of a log folder agree on.
namespace halcyra::logging {

class FileDescriptor;

/// The paths of a folder's files, the oldest by creation first. Throws IoError when the folder cannot be listed.
std::vector<std::string> filesByAge(const std::string& folder);

/// Marks the file as in use until it is closed. False when another handle has done so, in this process or another.
bool tryLock(const FileDescriptor& file);

}  // namespace halcyra::logging
