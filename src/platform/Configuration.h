// How this run of the app is set up: the options it was started with, and the settings file in its data folder.
// Secrets live only in that file. Reach it with Platform::service<Configuration>().
#pragma once

#include <map>
#include <optional>
#include <string>

namespace brackwell {

class Configuration {
public:
    static constexpr const char* FILE_NAME = "settings.conf";
    static constexpr const char* REQUEST_SALT = "request_salt";
    static constexpr const char* DEVELOPER_PASSWORD = "developer_password";

    // "local", "test1" or "prod"; empty leaves the choice to the app.
    std::string environment;
    // "host:port" of the local environment's server; empty leaves it to the app.
    std::string server;

    // Takes in lines of the form "key = value". Blank lines and lines that start with # are skipped, and a missing
    // file has no settings.
    void readSettings(const std::string& path);

    std::optional<std::string> setting(const std::string& key) const;
    void setSetting(const std::string& key, const std::string& value) { settings[key] = value; }

private:
    std::map<std::string, std::string> settings;
};

} // namespace brackwell
