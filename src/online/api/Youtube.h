// One of the named videos that the server hands out at start-up, and the table of them all.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace brackwell {

class JSON;

class Youtube {
public:
    static constexpr const char* INTRO = "intro";

    explicit Youtube(const JSON& json);

    // Of two elements with one key, the first counts.
    static void init(const std::vector<JSON>& jsonArray);
    // Null too for a video without an id.
    static const Youtube* find(const std::string& key);
    // Opens it in the device's video app.
    static void play(const std::string& key);

    std::string name;
    std::string id;

private:
    static std::map<std::string, Youtube> videos;
};

} // namespace brackwell
