// The persistent key-value store. A key holds a text, an integer or a float, and reading it as another kind gives
// the default. Changes reach the disk together, at save(); the engine also saves on pause and on quit.
#pragma once

#include <optional>
#include <string>

namespace brackwell {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0) const = 0;
    // The value written out, whatever its kind.
    virtual std::optional<std::string> asText(const std::string& key) const = 0;
    virtual bool hasKey(const std::string& key) const = 0;

    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;

    // All or nothing, even if the app is killed half-way.
    virtual void save() = 0;
    // Still true after a save that failed, as on a full disk.
    virtual bool hasUnsavedChanges() const = 0;
};

} // namespace brackwell
