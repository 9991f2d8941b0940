/*
 * Reads and replaces whole files, creates private folders, holds a process-wide lock and finds the
 * program's own folder.
 */
#include "storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace brackwell::server::Files {

namespace fs = std::filesystem;

std::string read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path);
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writePrivate(const std::string& path, std::string_view content) {
    makePrivateFolder(fs::path(path).parent_path());
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    // The permissions are narrowed while the draft is still empty, before any content reaches it.
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    // Flushing inside the test makes a failed write show before the rename, so the old file
    // survives it.
    if (!(file << content << std::flush)) {
        throw std::runtime_error("Cannot write " + path);
    }
    fs::rename(draft, path);
}

void makePrivateFolder(const std::string& path) {
    // True only if a folder was created; one that already exists keeps its permissions.
    if (fs::create_directories(path)) {
        fs::permissions(path, fs::perms::owner_all);
    }
}

void lockForGood(const std::string& path) {
    // The descriptor is the lock, so it is left open.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 || flock(descriptor, LOCK_EX) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot lock " + path);
    }
}

std::string installFolder() {
    // Linux links this path to the running program, so /x/build/bin/server gives /x/build.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace brackwell::server::Files
