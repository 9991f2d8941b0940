/*
 * Reads "key = value" lines into a map and looks settings up in it. A later line with the same key
 * replaces the earlier value.
 */
#include "platform/Configuration.h"

#include <fstream>

namespace brackwell {
namespace {

std::string withoutOuterSpace(const std::string& text) {
    constexpr const char* SPACE = " \t\r";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

} // namespace

void Configuration::readSettings(const std::string& path) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // Only the first equals sign splits, so "a = b=c" gives "a" the value "b=c". Without one,
        // the whole line becomes the key and is dropped below.
        const std::size_t equals = line.find('=');
        const std::string key = withoutOuterSpace(line.substr(0, equals));
        if (equals != std::string::npos && !key.starts_with('#')) {
            settings[key] = withoutOuterSpace(line.substr(equals + 1));
        }
    }
}

std::optional<std::string> Configuration::setting(const std::string& key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

} // namespace brackwell
