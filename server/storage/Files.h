// Whole small files, and locks on them. Every function throws when it fails.
#pragma once

#include <string>
#include <string_view>

namespace brackwell::server::Files {

std::string read(const std::string& path);

// Writes a file for the user's eyes only, making its folder if need be. A reader never sees half of it.
void writePrivate(const std::string& path, std::string_view content);

void makePrivateFolder(const std::string& path);

// Waits until no other process holds a lock on the file, and then holds it for the rest of this process's life.
void lockForGood(const std::string& path);

// The build folder that holds this program's "bin".
std::string installFolder();

} // namespace brackwell::server::Files
