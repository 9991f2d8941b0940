// Preferences that are held in memory and saved to an SQLite file, one transaction a save. A file that can't be
// read is set aside under another name, and the store starts empty.
#pragma once

#include "platform/Preferences.h"

#include <map>
#include <memory>
#include <set>
#include <variant>

namespace SQLite {
class Database;
}

namespace brackwell {

class SqlitePreferences : public Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.db";

    explicit SqlitePreferences(std::string path);
    ~SqlitePreferences() override;

    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    int getInt(const std::string& key, int defaultValue = 0) const override;
    float getFloat(const std::string& key, float defaultValue = 0) const override;
    std::optional<std::string> asText(const std::string& key) const override;
    bool hasKey(const std::string& key) const override { return values.contains(key); }

    void setString(const std::string& key, const std::string& value) override { set(key, value); }
    void setInt(const std::string& key, int value) override { set(key, value); }
    void setFloat(const std::string& key, float value) override { set(key, value); }
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    void save() override;
    bool hasUnsavedChanges() const override { return !changedKeys.empty(); }

private:
    using Value = std::variant<std::string, int, float>;

    template <class T>
    T get(const std::string& key, const T& defaultValue) const;
    void set(const std::string& key, Value value);
    void load();
    void setFileAside() const;
    void writeChanges();

    std::string path;
    std::unique_ptr<SQLite::Database> database; // null when the file can't be used at all
    std::map<std::string, Value> values;
    std::set<std::string> changedKeys;
};

} // namespace brackwell
