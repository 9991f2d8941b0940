// The files packaged with the app. A path is relative to the resource folder, such as "words/DefaultWords.txt".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell::Resources {

// Where the file lies on this device, for libraries that open files themselves.
std::string locate(std::string_view path);

std::optional<std::string> read(std::string_view path);

// The paths of the files beneath a folder that end in `extension`, sorted.
std::vector<std::string> list(std::string_view folder, std::string_view extension);

} // namespace brackwell::Resources
