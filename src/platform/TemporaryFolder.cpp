/*
 * Makes a uniquely named folder and deletes it again on destruction.
 */
#include "platform/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace brackwell {

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "quillory-XXXXXX") {
    // mkdtemp writes the final name over the X's in `folder` itself.
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Couldn't make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error, so that the destructor doesn't throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace brackwell
