/*
 * Creates a uniquely named folder and removes it with the object.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "core/errors.h"

namespace support {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "kav-test-XXXXXX") {
    // mkdtemp writes the final name over the Xs in `_path` itself.
    if (!mkdtemp(_path.data())) throw core::IoError("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
